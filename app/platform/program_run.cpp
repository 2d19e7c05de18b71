// Starting external programs on this system: fork and exec with an argument list, a pipe
// closed on exec telling the parent whether the program could be started.
#include "app/platform/program_run.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ondavia {

namespace fs = std::filesystem;

namespace {

bool executable(const fs::path& chemin) {
    std::error_code ec;
    if (!fs::is_regular_file(chemin, ec)) return false;
#if defined(_WIN32)
    return true;
#else
    return ::access(chemin.c_str(), X_OK) == 0;
#endif
}

#if !defined(_WIN32)
// Runs in the child after fork: only async-signal-safe calls. Writes errno to `rapport`
// when the program cannot be started.
[[noreturn]] void execute_enfant(const char* programme, char* const* argv, const char* dossier,
                                 int rapport) {
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
        ::dup2(nul, 0);
        ::dup2(nul, 1);
        ::dup2(nul, 2);
    }
    if (dossier[0] != '\0' && ::chdir(dossier) != 0) {
        const int e = errno;
        [[maybe_unused]] auto n = ::write(rapport, &e, sizeof e);
        ::_exit(127);
    }
    ::execv(programme, argv);
    const int e = errno;
    [[maybe_unused]] auto n = ::write(rapport, &e, sizeof e);
    ::_exit(127);
}

// The errno the child reported before exec, 0 when exec succeeded (the pipe closed).
int lit_rapport(int rapport) {
    int e = 0;
    ssize_t lu;
    do
        lu = ::read(rapport, &e, sizeof e);
    while (lu < 0 && errno == EINTR);
    ::close(rapport);
    return lu == static_cast<ssize_t>(sizeof e) ? e : 0;
}

struct ligne_arguments {
    std::vector<std::string> textes;
    std::vector<char*> argv;
    ligne_arguments(const fs::path& programme, const std::vector<std::string>& arguments) {
        textes.push_back(programme.string());
        textes.insert(textes.end(), arguments.begin(), arguments.end());
        for (auto& t : textes)
            argv.push_back(t.data());
        argv.push_back(nullptr);
    }
};
#endif

} // namespace

std::optional<fs::path> cherche_programme(const std::string& nom) {
    if (nom.empty()) return std::nullopt;
    if (nom.find('/') != std::string::npos || nom.find('\\') != std::string::npos) {
        const fs::path p = fs::u8path(nom);
        if (executable(p)) return p;
        return std::nullopt;
    }
    const char* chemin = std::getenv("PATH");
    if (!chemin) return std::nullopt;
#if defined(_WIN32)
    const char separateur = ';';
#else
    const char separateur = ':';
#endif
    std::istringstream dossiers(chemin);
    for (std::string dossier; std::getline(dossiers, dossier, separateur);) {
        if (dossier.empty()) continue;
        const fs::path p = fs::u8path(dossier) / fs::u8path(nom);
        if (executable(p)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> lanceur_du_systeme::trouve(const std::string& nom) {
    return cherche_programme(nom);
}

fin_programme lanceur_du_systeme::execute(const fs::path& programme,
                                          const std::vector<std::string>& arguments,
                                          const fs::path& dossier) {
    fin_programme fin;
#if defined(_WIN32)
    (void)programme;
    (void)arguments;
    (void)dossier;
    fin.erreur = "starting programs is not built on this system";
#else
    ligne_arguments ligne(programme, arguments);
    const std::string repertoire = dossier.string();
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        fin.erreur = std::strerror(errno);
        return fin;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        fin.erreur = std::strerror(errno);
        ::close(tube[0]);
        ::close(tube[1]);
        return fin;
    }
    if (pid == 0) {
        ::close(tube[0]);
        execute_enfant(ligne.textes[0].c_str(), ligne.argv.data(), repertoire.c_str(), tube[1]);
    }
    ::close(tube[1]);
    const int erreur = lit_rapport(tube[0]);
    int etat = 0;
    while (::waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    if (erreur != 0) {
        fin.erreur = std::strerror(erreur);
        return fin;
    }
    fin.lance = true;
    fin.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
#endif
    return fin;
}

bool lanceur_du_systeme::demarre(const fs::path& programme,
                                 const std::vector<std::string>& arguments,
                                 const fs::path& dossier) {
#if defined(_WIN32)
    (void)programme;
    (void)arguments;
    (void)dossier;
    return false;
#else
    ligne_arguments ligne(programme, arguments);
    const std::string repertoire = dossier.string();
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return false;
    // A grandchild runs the program, so that nobody has to wait for it; the child ends at once.
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (pid == 0) {
        ::close(tube[0]);
        ::setsid();
        const pid_t petit = ::fork();
        if (petit < 0) {
            const int e = errno;
            [[maybe_unused]] auto n = ::write(tube[1], &e, sizeof e);
            ::_exit(127);
        }
        if (petit == 0)
            execute_enfant(ligne.textes[0].c_str(), ligne.argv.data(), repertoire.c_str(), tube[1]);
        ::_exit(0);
    }
    ::close(tube[1]);
    int etat = 0;
    while (::waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    return lit_rapport(tube[0]) == 0;
#endif
}

} // namespace ondavia
