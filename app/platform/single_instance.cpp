// The single-instance guard: a per-user lock held for the life of the program, so that a
// second start ends silently.
#include "app/platform/single_instance.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace ondavia {

namespace fs = std::filesystem;

// The constructor only stores the path; nothing is opened until acquiert is called.
verrou_fichier::verrou_fichier(fs::path fichier) : fichier_(std::move(fichier)) {}

#if defined(_WIN32)

verrou_fichier::~verrou_fichier() {
    if (poignee_ != nullptr) CloseHandle(static_cast<HANDLE>(poignee_));
}

bool verrou_fichier::acquiert() {
    // A second call while the lock is held returns true without taking the lock again.
    if (poignee_ != nullptr) return true;
    // Only the file name names the mutex, in the session's Local namespace, so the folder of the
    // path plays no part.
    const std::wstring nom = L"Local\\" + fichier_.filename().wstring();
    HANDLE h = CreateMutexW(nullptr, FALSE, nom.c_str());
    if (h == nullptr) return false;
    // The mutex already existed, so another process holds it. The handle is closed so that this
    // process does not keep that mutex alive.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(h);
        return false;
    }
    poignee_ = h;
    return true;
}

fs::path chemin_verrou_utilisateur() {
    std::error_code ec;
    return fs::temp_directory_path(ec) / "ondavia-instance.lock";
}

#else

verrou_fichier::~verrou_fichier() {
    // Closing the descriptor releases the lock; the file stays for the next start.
    if (descripteur_ >= 0) close(descripteur_);
}

bool verrou_fichier::acquiert() {
    if (descripteur_ >= 0) return true;
    // With O_CLOEXEC, programs started later do not inherit the descriptor and so cannot keep the
    // lock held after this process ends. Mode 0600 keeps a newly created file private to the user.
    const int fd = open(fichier_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // LOCK_NB makes the call fail at once, instead of waiting, when another process holds the
    // lock.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    descripteur_ = fd;
    return true;
}

fs::path chemin_verrou_utilisateur() {
    const std::string nom =
        "ondavia-" + std::to_string(static_cast<unsigned long>(getuid())) + ".lock";
    const char* execution = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (execution != nullptr && *execution != '\0' && fs::is_directory(execution, ec))
        return fs::path(execution) / nom;
    fs::path temporaire = fs::temp_directory_path(ec);
    if (ec) temporaire = "/tmp";
    return temporaire / nom;
}

#endif

} // namespace ondavia
