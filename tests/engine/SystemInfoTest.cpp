/*
 * Checks the SHA-256 digest, the device identifier and descriptions, and the rejection of bad
 * screen sizes. The identifier tests point DeviceIdentifierFrom at files in a temporary directory:
 * a usable machine id yields a derived identifier and stores none, while a missing or unusable one
 * yields a generated identifier that is stored in the data directory and returned again by later
 * calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Sha256.h"
#include "engine/core/SystemInfo.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

bool IsDeviceId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Sha256Test, MatchesPublishedVectors) {
  EXPECT_EQ(Sha256::HexDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::HexDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the padding spills into a second block.
  EXPECT_EQ(Sha256::HexDigest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // These are exactly 15625 blocks of 64 bytes, so the padding takes a block of its own.
  EXPECT_EQ(Sha256::HexDigest(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(SystemInfoTest, DeviceIdComesFromTheMachineIdWithoutRevealingIt) {
  ScopedTempDir dir;
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  std::ofstream(dir.path() / "machine-id") << machineId << "\n";

  const std::string id = SystemInfo::DeviceIdentifierFrom(dir.path() / "machine-id", dir.path() / "data");
  EXPECT_TRUE(IsDeviceId(id)) << id;
  // The machine id itself has the shape of a device id, so IsDeviceId alone would accept it
  // returned unchanged.
  EXPECT_NE(id, machineId);
  EXPECT_EQ(id, SystemInfo::DeviceIdentifierFrom(dir.path() / "machine-id", dir.path() / "other"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "device-id"));
}

TEST(SystemInfoTest, WithoutMachineIdTheGeneratedIdIsKeptInTheDataDir) {
  ScopedTempDir dir;
  std::ofstream(dir.path() / "machine-id") << "uninitialized\n";
  for (const auto& machineIdFile : {dir.path() / "missing", dir.path() / "machine-id"}) {
    SCOPED_TRACE(machineIdFile.string());
    // A directory for each case, data-missing and data-machine-id, keeps the second from finding
    // the identifier stored by the first.
    const std::filesystem::path dataDir = dir.path() / ("data-" + machineIdFile.filename().string());
    const std::string first = SystemInfo::DeviceIdentifierFrom(machineIdFile, dataDir);
    EXPECT_TRUE(IsDeviceId(first)) << first;
    EXPECT_EQ(SystemInfo::DeviceIdentifierFrom(machineIdFile, dataDir), first);

    std::ifstream stored(dataDir / "device-id");
    std::string line;
    std::getline(stored, line);
    EXPECT_EQ(line, first);
    EXPECT_NE(SystemInfo::DeviceIdentifierFrom(machineIdFile, dir.path() / "elsewhere"), first);
    // Cleared so that the next case generates an identifier there instead of reading the one just
    // stored.
    std::filesystem::remove_all(dir.path() / "elsewhere");
  }
}

TEST(SystemInfoTest, DescribesTheDevice) {
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), SystemInfo::DeviceUniqueIdentifier());
  EXPECT_TRUE(IsDeviceId(SystemInfo::DeviceUniqueIdentifier()));
  EXPECT_TRUE(SystemInfo::DeviceModel().ends_with(" PC")) << SystemInfo::DeviceModel();
  // The suffix alone is 3 characters, so something must stand before it.
  EXPECT_GT(SystemInfo::DeviceModel().size(), 3u);
  EXPECT_FALSE(SystemInfo::DeviceName().empty());
  EXPECT_TRUE(SystemInfo::OperatingSystem().starts_with("Linux ")) << SystemInfo::OperatingSystem();
}

TEST(ApplicationTest, RejectsScreenSizesThatAreNotOne) {
  const int width = Application::ScreenWidth();
  const int height = Application::ScreenHeight();
  EXPECT_THROW(Application::SetScreenSize(0, 1920), std::invalid_argument);
  EXPECT_THROW(Application::SetScreenSize(1080, -1), std::invalid_argument);
  // A rejected call must change neither dimension: the valid 1080 passed along with -1 is not
  // kept.
  EXPECT_EQ(Application::ScreenWidth(), width);
  EXPECT_EQ(Application::ScreenHeight(), height);
  EXPECT_EQ(Application::ProductName(), "Gymkeeper");
  EXPECT_FALSE(Application::Version().empty());
}

}  // namespace
}  // namespace engine
