#pragma once
// A lock held by a file: made whole in one step (a second process finds it complete or not
// at all), naming the process that holds it, its computer and what it is held for, and
// removed when released. A lock whose process no longer runs on this computer is stale and
// taken over (a program that was killed leaves its lock behind).
#include <optional>
#include <string>

namespace vorlan::platform {

struct LockOwner {
    long processId = 0;
    std::string host;
    std::string purpose; // e.g. the document a run is for
};

class LockFile {
public:
    explicit LockFile(std::string path) : path_(std::move(path)) {}
    ~LockFile() { Release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Outcome {
        Taken,       // this object holds the lock now (a stale one was taken over)
        HeldByOther, // another process (or another lock of this process) holds it
        NotPossible, // the folder allows no lock file; `reason` says why
    };
    // Takes the lock for `purpose`. With HeldByOther, `other` describes the holder.
    Outcome Acquire(const std::string& purpose, LockOwner* other = nullptr,
                    std::string* reason = nullptr);
    // Removes the lock file when this object holds it (and it is still this one's).
    void Release();
    bool Held() const { return held_; }
    const std::string& Path() const { return path_; }

    // The holder named in a lock file; none when there is no readable lock.
    static std::optional<LockOwner> ReadOwner(const std::string& path);
    // The name of this computer as lock files give it.
    static std::string HostName();

private:
    std::string path_;
    std::string token_; // tells this object's lock file from any other
    bool held_ = false;
};

} // namespace vorlan::platform
