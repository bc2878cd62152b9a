#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts about the device the game runs on.
class SystemInfo {
 public:
  // 32 lowercase hex digits, the same on every run on this machine. Taken from /etc/machine-id, hashed
  // with a key of the game's own (that id is meant to stay on the machine, so it is never handed out as
  // is). Without a machine id, a random id is made once and kept in <data dir>/device-id; without a data
  // dir either, the id lasts for this process only.
  static std::string DeviceUniqueIdentifier();
  // What DeviceUniqueIdentifier computes, from the given machine-id file and data dir (uncached).
  static std::string DeviceIdentifierFrom(const std::filesystem::path& machineIdFile,
                                          const std::filesystem::path& dataDir);

  // The machine's architecture and "PC", e.g. "x86_64 PC".
  static std::string DeviceModel();
  // The host name.
  static std::string DeviceName();
  // Kernel name and release, e.g. "Linux 6.1.0-18-amd64".
  static std::string OperatingSystem();
};

}  // namespace engine
