#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads files packaged with the application: compressed configuration text and raw texture bytes.
class FileMng {
public:
    // The whole file as text, zlib-inflated first when compressed; none when missing or corrupt,
    // which is reported as unusable: every text file is one the client needs.
    static std::optional<std::string> getFileStr(const std::string& fileName, bool isCompressed = true);
    // The whole file's bytes unchanged; none when missing (logged only: a picture may be optional).
    static std::optional<std::vector<std::uint8_t>> getATFBytes(const std::string& fileName);

    // A packaged file the client cannot run without is missing or unreadable: logged, then handed to
    // `onUnusable` as one line naming the file, the reason and the folder searched. The desktop client
    // ends on it; unset, the client carries on without the file.
    static void reportUnusable(const std::string& fileName, const std::string& reason);
    static std::function<void(const std::string& message)>& onUnusable();
};
