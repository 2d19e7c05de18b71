// The running processes of the user, read from /proc, and ending one of them.
#include "app/platform/processes.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#if defined(__linux__)
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace ondavia {

namespace fs = std::filesystem;

std::string nom_executable(const std::string& commande) {
    std::string nom = commande.substr(0, commande.find('\0'));
    if (const auto barre = nom.find_last_of("/\\"); barre != std::string::npos) nom = nom.substr(barre + 1);
    if (const auto point = nom.find('.'); point != std::string::npos) nom = nom.substr(0, point);
    std::transform(nom.begin(), nom.end(), nom.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return nom;
}

std::vector<int> processus_du_systeme::cherche(const std::string& nom) {
    std::vector<int> trouves;
#if defined(__linux__)
    const std::string cherche = nom_executable(nom);
    std::error_code ec;
    for (const auto& entree : fs::directory_iterator("/proc", ec)) {
        const std::string pid = entree.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        // The first word of the command line names the executable; kernel threads have
        // none, and the short name of "comm" stands in for them.
        std::ifstream ligne(entree.path() / "cmdline", std::ios::binary);
        std::string commande;
        std::getline(ligne, commande, '\0');
        if (commande.empty()) {
            std::ifstream court(entree.path() / "comm");
            std::getline(court, commande);
        }
        if (!commande.empty() && nom_executable(commande) == cherche) trouves.push_back(std::stoi(pid));
    }
    std::sort(trouves.begin(), trouves.end());
#else
    (void)nom;
#endif
    return trouves;
}

bool processus_du_systeme::termine(int pid) {
#if defined(__linux__)
    return pid > 0 && pid != getpid() && ::kill(pid, SIGTERM) == 0;
#else
    (void)pid;
    return false;
#endif
}

} // namespace ondavia
