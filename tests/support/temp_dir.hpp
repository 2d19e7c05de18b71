// A fresh temporary folder for one test, removed when the test ends.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace ondavia::test {

class dossier_temporaire {
public:
    dossier_temporaire() {
        static std::atomic<unsigned> compteur{0};
        std::random_device alea;
        chemin_ = std::filesystem::temp_directory_path() /
                  ("ondavia-test-" + std::to_string(alea()) + "-" + std::to_string(compteur++));
        std::filesystem::create_directories(chemin_);
    }
    ~dossier_temporaire() {
        std::error_code ec;
        std::filesystem::remove_all(chemin_, ec);
    }
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

    // Writes raw bytes to a file of the folder and returns its path.
    std::filesystem::path ecrit(const std::string& nom, const std::string& octets) const {
        const auto p = chemin_ / nom;
        std::ofstream(p, std::ios::binary) << octets;
        return p;
    }

private:
    std::filesystem::path chemin_;
};

// Whole content of a file as bytes.
inline std::string lit_octets(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace ondavia::test
