// The single-instance guard: a per-user lock held for the life of the program, so that a
// second start ends silently.
#pragma once

#include <filesystem>

namespace ondavia {

// A lock that only one running program of the user can hold.
class verrou_instance {
  public:
    virtual ~verrou_instance() = default;
    // Takes the lock; false when another holder has it or it cannot be taken. The lock is
    // held until the object is destroyed (or the process ends).
    virtual bool acquiert() = 0;
};

// The lock as an exclusive advisory lock on a file (flock on POSIX systems, a named mutex
// on Windows, where the path's file name names the mutex).
class verrou_fichier : public verrou_instance {
  public:
    explicit verrou_fichier(std::filesystem::path fichier);
    ~verrou_fichier() override;
    verrou_fichier(const verrou_fichier&) = delete;
    verrou_fichier& operator=(const verrou_fichier&) = delete;

    bool acquiert() override;

  private:
    std::filesystem::path fichier_;
    void* poignee_ = nullptr; // Windows mutex handle
    int descripteur_ = -1;    // POSIX file descriptor
};

// The user's lock file: "ondavia-<user id>.lock" in $XDG_RUNTIME_DIR when set, otherwise in
// the system's temporary folder.
std::filesystem::path chemin_verrou_utilisateur();

} // namespace ondavia
