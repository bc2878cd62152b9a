/*
 * Builds the device's identity strings from system files and calls. The device id takes the first
 * source that works: a keyed hash of the machine id, an id stored earlier in the data dir, or a
 * fresh random one, which is then stored for later runs. Whatever the source, the result has the
 * same 32-digit form, and the public accessor computes it once per process. Model, name and
 * operating system are read anew on each call.
 */
#include "engine/core/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Sha256.h"
#include "engine/log/EngineLog.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdKey = "Gymkeeper device id v1:";
constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kIdLength = 32;

// A missing or unreadable file gives an empty string, which IsIdentifier then rejects by its
// length.
std::string FirstLineOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::string line;
  if (stream) std::getline(stream, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
  return line;
}

// Uppercase hex digits fail too, so a stored id has to match the lowercase form RandomIdentifier
// writes.
bool IsIdentifier(const std::string& text) {
  return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Outside the engine's seeded generator on purpose: drawing the id must not change a seeded run.
std::string RandomIdentifier() {
  constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string id;
  while (id.size() < kIdLength) {
    // Each 32-bit draw yields eight digits, lowest four bits first, so four draws fill the id.
    const uint32_t bits = device();
    for (int shift = 0; shift < 32 && id.size() < kIdLength; shift += 4) id += kHex[(bits >> shift) & 0xf];
  }
  return id;
}

// Writes next to the final file and renames, so a crash never leaves half an id behind.
bool StoreIdentifier(const std::filesystem::path& file, const std::string& id) {
  std::error_code error;
  // The error is not checked here: without the directory the temporary file cannot be opened, and
  // the write below returns false.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The inner scope closes the stream, flushing its buffer, before the file is renamed.
    std::ofstream stream(temporary, std::ios::trunc);
    if (!(stream << id << '\n')) return false;
  }
  std::filesystem::rename(temporary, file, error);
  return !error;
}

utsname Uname() {
  // Zeroed first, so the fields read as empty strings if uname fails.
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

std::string SystemInfo::DeviceUniqueIdentifier() {
  // Computed on the first call; a data dir changed later has no effect on it.
  static const std::string id = DeviceIdentifierFrom("/etc/machine-id", Application::DataDir());
  return id;
}

std::string SystemInfo::DeviceIdentifierFrom(const std::filesystem::path& machineIdFile,
                                             const std::filesystem::path& dataDir) {
  // A machine id is 32 hex digits; "uninitialized" (first boot) or garbage does not count.
  if (const std::string machineId = FirstLineOf(machineIdFile); IsIdentifier(machineId)) {
    return Sha256::HexDigest(kDeviceIdKey + machineId).substr(0, kIdLength);
  }
  if (dataDir.empty()) {
    EngineLog::Warning("SystemInfo: no machine id and no data dir; the device id lasts for this run only");
    return RandomIdentifier();
  }
  const std::filesystem::path file = dataDir / kDeviceIdFile;
  // A damaged stored id falls through and is replaced by a new one.
  if (const std::string stored = FirstLineOf(file); IsIdentifier(stored)) return stored;
  const std::string id = RandomIdentifier();
  if (!StoreIdentifier(file, id)) {
    EngineLog::Warning("SystemInfo: cannot write " + file.string() +
                       "; the device id lasts for this run only");
  }
  return id;
}

std::string SystemInfo::DeviceModel() {
  return std::string(Uname().machine) + " PC";
}

std::string SystemInfo::DeviceName() {
  // One byte more than gethostname is told about stays zero, so even a truncated name is
  // terminated.
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return "unknown";
  return name.data();
}

std::string SystemInfo::OperatingSystem() {
  const utsname name = Uname();
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace engine
