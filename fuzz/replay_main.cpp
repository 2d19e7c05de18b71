// Runs a fuzz target over the files of its corpus without libFuzzer, as a test of the normal build.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

namespace {

namespace fs = std::filesystem;

// The message printed when an input ends the process (abort, sanitizer, segmentation
// fault): prepared before each input so that the signal handler only writes it.
char message_echec[4096] = "";

extern "C" void signale_echec(int signal) {
    const ssize_t ignore = write(STDERR_FILENO, message_echec, std::strlen(message_echec));
    (void)ignore;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string lit_fichier(const fs::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The inputs named on the command line: files as given, folders by their regular files
// in name order (so that a failure is reproducible).
std::vector<fs::path> entrees(int argc, char** argv) {
    std::vector<fs::path> chemins;
    for (int a = 1; a < argc; ++a) {
        const fs::path p = argv[a];
        if (fs::is_directory(p)) {
            std::vector<fs::path> dossier;
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) dossier.push_back(e.path());
            std::sort(dossier.begin(), dossier.end());
            chemins.insert(chemins.end(), dossier.begin(), dossier.end());
        } else if (fs::is_regular_file(p)) {
            chemins.push_back(p);
        } else {
            std::fprintf(stderr, "fuzz replay: %s is neither a file nor a folder\n", argv[a]);
            std::exit(2);
        }
    }
    return chemins;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    const auto chemins = entrees(argc, argv);
    if (chemins.empty()) {
        std::fprintf(stderr, "fuzz replay: no input file found\n");
        return 2;
    }
    for (const int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, signale_echec);
    for (const auto& chemin : chemins) {
        std::snprintf(message_echec, sizeof message_echec, "\nfuzz replay: FAILED on %s\n",
                      chemin.string().c_str());
        const std::string octets = lit_fichier(chemin);
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()),
                                   octets.size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fuzz replay: FAILED on %s: exception: %s\n",
                         chemin.string().c_str(), e.what());
            return 1;
        } catch (...) {
            std::fprintf(stderr, "fuzz replay: FAILED on %s: unknown exception\n",
                         chemin.string().c_str());
            return 1;
        }
    }
    std::printf("fuzz replay: %zu inputs passed\n", chemins.size());
    return 0;
}
