// Starting an external program from an argument list, without a shell.
#include "app/platform/program_start.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// On POSIX a file counts as executable only when it is a regular file and access grants execute
// permission. A file that cannot be inspected counts as not executable.
bool executable(const fs::path& p) {
    std::error_code ec;
#if defined(_WIN32)
    return fs::is_regular_file(p, ec);
#else
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
#endif
}

} // namespace

std::optional<fs::path> cherche_programme(const std::string& nom) {
    if (nom.empty()) return std::nullopt;
    // A name that holds a separator is used as a path as it stands, relative to the current
    // folder, and PATH is never searched: "./outil" checks only that one file.
    if (nom.find('/') != std::string::npos || nom.find('\\') != std::string::npos) {
        const fs::path p = fs::u8path(nom);
        if (executable(p)) return p;
        return std::nullopt;
    }
    const char* chemin = std::getenv("PATH");
    // When PATH is unset nothing is found, because no default list of folders is used.
    if (!chemin) return std::nullopt;
    std::istringstream dossiers(chemin);
#if defined(_WIN32)
    const char separateur = ';';
#else
    const char separateur = ':';
#endif
    for (std::string dossier; std::getline(dossiers, dossier, separateur);) {
        // Empty PATH entries, as in "/bin::/usr/bin", are skipped rather than read as the current
        // folder. The first folder in PATH order that holds an executable file of that name wins.
        if (dossier.empty()) continue;
        const fs::path p = fs::u8path(dossier) / fs::u8path(nom);
        if (executable(p)) return p;
    }
    return std::nullopt;
}

#if defined(_WIN32)

// On Windows both ways of starting a program fail at once with a message that names the program.
statut lance_programme_detache(const commande_programme& commande) {
    return statut::echec(
        "<" + commande.programme +
        "> : le lancement de programmes n'est pas encore disponible sur ce système");
}

resultat<sortie_programme> execute_programme(const commande_programme& commande) {
    return resultat<sortie_programme>::echec(
        "<" + commande.programme +
        "> : le lancement de programmes n'est pas encore disponible sur ce système");
}

#else

namespace {

// Everything the child needs, prepared before fork: the child only calls functions that
// are safe between fork and exec.
struct preparation {
    std::string executable;
    // These strings own the characters that argv points into. argv is built only after textes is
    // complete, because adding to textes afterwards could move those characters.
    std::vector<std::string> textes;
    std::vector<char*> argv;
    std::string repertoire;
    std::string journal;
};

resultat<preparation> prepare(const commande_programme& commande) {
    preparation p;
    const std::optional<fs::path> exe = cherche_programme(commande.programme);
    if (!exe)
        return resultat<preparation>::echec("<" + commande.programme + "> : programme introuvable");
    std::error_code ec;
    // An empty folder keeps the parent's folder. A missing folder is caught here, before any fork,
    // so its error names the folder and not the program.
    if (!commande.repertoire.empty() && !fs::is_directory(commande.repertoire, ec))
        return resultat<preparation>::echec("<" + commande.repertoire.string() +
                                            "> : répertoire introuvable");
    p.executable = exe->string();
    p.repertoire = commande.repertoire.string();
    p.journal = commande.journal.string();
    // argv[0] is the name as the caller wrote it, not the resolved path: "soffice" stays "soffice"
    // even though execv runs "/usr/bin/soffice".
    p.textes.push_back(commande.programme);
    p.textes.insert(p.textes.end(), commande.arguments.begin(), commande.arguments.end());
    for (auto& t : p.textes)
        p.argv.push_back(t.data());
    // execv needs the argument array to end with a null pointer.
    p.argv.push_back(nullptr);
    return p;
}

// In the child: working folder, standard input from /dev/null, then exec. On failure the
// errno goes to `signal` (closed on exec when all goes well) and the child ends.
[[noreturn]] void devient_programme(const preparation& p, int signal) {
    // A failed chdir is reported through the pipe in the same way as a failed exec, so the parent
    // reports, for example, ENOENT for a folder removed after the check.
    if (!p.repertoire.empty() && ::chdir(p.repertoire.c_str()) != 0) {
        const int e = errno;
        [[maybe_unused]] auto n = ::write(signal, &e, sizeof e);
        ::_exit(127);
    }
    // When a journal is set, it takes over standard output and error, also in execute_programme,
    // where it replaces the output pipe. If the file cannot be opened, the inherited outputs stay.
    if (!p.journal.empty()) {
        const int journal = ::open(p.journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (journal >= 0) {
            ::dup2(journal, 1);
            ::dup2(journal, 2);
            // When open returns 1 or 2, that descriptor is now a standard output and must not be
            // closed.
            if (journal > 2) ::close(journal);
        }
    }
    // Standard input comes from /dev/null, so the program never reads the parent's input.
    const int nul = ::open("/dev/null", O_RDONLY);
    if (nul >= 0) {
        ::dup2(nul, 0);
        if (nul != 0) ::close(nul);
    }
    ::execv(p.executable.c_str(), p.argv.data());
    const int e = errno;
    [[maybe_unused]] auto n = ::write(signal, &e, sizeof e);
    ::_exit(127);
}

// Reads the errno a failed exec sent; 0 when the pipe closed without one (exec succeeded).
int erreur_du_lancement(int lecture) {
    int e = 0;
    ssize_t n;
    do {
        // The read blocks until every write end is gone, that is, until exec succeeds or the child
        // writes an errno and exits. Interrupted reads are retried.
        n = ::read(lecture, &e, sizeof e);
    } while (n < 0 && errno == EINTR);
    ::close(lecture);
    // Only a complete int counts as an error. End of file, or a partial read, means the exec
    // succeeded.
    return n == static_cast<ssize_t>(sizeof e) ? e : 0;
}

std::string message_echec(const commande_programme& commande, int e) {
    // For example, error ENOENT gives "<outil> : " followed by the system's text for "No such file
    // or directory".
    return "<" + commande.programme + "> : " + std::generic_category().message(e);
}

} // namespace

statut lance_programme_detache(const commande_programme& commande) {
    auto p = prepare(commande);
    if (!p) return statut::echec(p.message());
    int signal[2];
    // The pipe is close-on-exec so that its write end vanishes exactly when exec succeeds. That is
    // how the parent tells a started program from a failed start.
    if (::pipe2(signal, O_CLOEXEC) != 0) return statut::echec(message_echec(commande, errno));
    const pid_t intermediaire = ::fork();
    if (intermediaire < 0) {
        ::close(signal[0]);
        ::close(signal[1]);
        return statut::echec(message_echec(commande, errno));
    }
    if (intermediaire == 0) {
        // A second fork, so that the program is nobody's child here and leaves no zombie.
        ::close(signal[0]);
        ::setsid();
        const pid_t enfant = ::fork();
        if (enfant < 0) {
            const int e = errno;
            [[maybe_unused]] auto n = ::write(signal[1], &e, sizeof e);
            ::_exit(127);
        }
        // The intermediate child exits at once, so the program is reparented and never has to be
        // waited for here.
        if (enfant == 0) devient_programme(*p, signal[1]);
        ::_exit(0);
    }
    ::close(signal[1]);
    // The pipe is read before the intermediate child is reaped. The read returns only after the
    // program has exec'd or failed, because both the intermediate child and the program hold the
    // write end.
    const int e = erreur_du_lancement(signal[0]);
    int etat = 0;
    // The intermediate child is reaped so that it leaves no zombie. Its exit status is not used.
    while (::waitpid(intermediaire, &etat, 0) < 0 && errno == EINTR) {
    }
    if (e != 0) return statut::echec(message_echec(commande, e));
    return statut::succes();
}

resultat<sortie_programme> execute_programme(const commande_programme& commande) {
    using R = resultat<sortie_programme>;
    auto p = prepare(commande);
    if (!p) return R::echec(p.message());
    // Both pipes are close-on-exec. Descriptors 1 and 2 made by dup2 lack the flag, so only they
    // carry the output pipe across exec.
    int signal[2], sortie[2];
    if (::pipe2(signal, O_CLOEXEC) != 0) return R::echec(message_echec(commande, errno));
    if (::pipe2(sortie, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(signal[0]);
        ::close(signal[1]);
        return R::echec(message_echec(commande, e));
    }
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        const int e = errno;
        for (int fd : {signal[0], signal[1], sortie[0], sortie[1]})
            ::close(fd);
        return R::echec(message_echec(commande, e));
    }
    if (enfant == 0) {
        ::dup2(sortie[1], 1);
        ::dup2(sortie[1], 2);
        devient_programme(*p, signal[1]);
    }
    ::close(signal[1]);
    ::close(sortie[1]);
    sortie_programme fin;
    char tampon[4096];
    // Output is read until end of file before waitpid is called, so a program that fills the pipe
    // buffer is never left blocked while the parent waits for it.
    for (;;) {
        const ssize_t n = ::read(sortie[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        fin.sortie.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(sortie[0]);
    const int e = erreur_du_lancement(signal[0]);
    int etat = 0;
    while (::waitpid(enfant, &etat, 0) < 0 && errno == EINTR) {
    }
    // A failure to exec is an error even though the child ran and exited with 127.
    if (e != 0) return R::echec(message_echec(commande, e));
    // An exit with status 3 gives 3. A program ended by signal 9 gives 128 + 9 = 137.
    fin.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + (WIFSIGNALED(etat) ? WTERMSIG(etat) : 0);
    return fin;
}

#endif

} // namespace ondavia
