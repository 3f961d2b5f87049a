#pragma once
// A scratch folder for a test: a new empty folder under the system's temporary folder, its
// name unique (a prefix and a random number, made by this call alone), removed with
// everything in it when the object goes. Two builds testing at once never share one.
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vorlan::test_support {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* prefix = "vorlan-test-") : path_(makeFolder(prefix)) {
        if (path_.empty())
            throw std::runtime_error(std::string("no temporary folder could be made for ") +
                                     prefix);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The full path of `name` in the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes `text` as the file `name` and returns its full path.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return file(name);
    }
    // Copies the file `from` in as `name` and returns its full path.
    std::string copy(const std::filesystem::path& from, const std::string& name) const {
        std::filesystem::copy_file(from, path_ / name);
        return file(name);
    }
    std::set<std::string> listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A new empty folder under the system's temporary folder, named `prefix` and a random
    // number (made by this call alone: an existing folder is never taken); empty when none
    // can be made.
    static std::filesystem::path makeFolder(const char* prefix) {
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100 && !error; ++attempt) {
            const std::filesystem::path folder =
                temporary / (prefix + std::to_string(random() % 1000000000u));
            if (std::filesystem::create_directory(folder, error)) return folder;
        }
        return {};
    }

private:
    std::filesystem::path path_;
};

} // namespace vorlan::test_support
