// Starting external programs from an argument list without a shell: waited for with the
// output, detached with a journal, and the failures named.
#include "app/platform/program_start.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)

TEST(demarrage_programme, arguments_passes_tels_quels_et_code_de_sortie) {
    test::dossier_temporaire d;
    // A space, quotes and a ";" reach the program as one argument each: no shell reads them.
    auto fin = execute_programme(
        {"sh", {"-c", "printf '%s|' \"$@\"; pwd; exit 3", "x", "a b", "\"c\";d"}, d.chemin()});
    ASSERT_TRUE(fin) << fin.message();
    EXPECT_EQ(fin->code, 3);
    EXPECT_EQ(fin->sortie, "a b|\"c\";d|" + fs::canonical(d.chemin()).string() + "\n");
}

TEST(demarrage_programme, echecs_nommes) {
    test::dossier_temporaire d;
    auto absent = execute_programme({"programme-qui-n-existe-pas", {}, {}});
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.message().find("programme-qui-n-existe-pas"), std::string::npos);
    auto dossier = execute_programme({"sh", {"-c", "true"}, d / "absent"});
    ASSERT_FALSE(dossier);
    EXPECT_NE(dossier.message().find("absent"), std::string::npos);
    EXPECT_FALSE(lance_programme_detache({"programme-qui-n-existe-pas", {}, {}}));
}

TEST(demarrage_programme, detache_avec_journal) {
    test::dossier_temporaire d;
    const fs::path journal = d / "sortie.txt";
    ASSERT_TRUE(lance_programme_detache(
        {"sh", {"-c", "echo bonjour; echo erreur >&2; echo fin > fini"}, d.chemin(), journal}));
    // The program runs on its own: wait for its last file (at most a minute on a busy machine).
    for (int k = 0; k < 600 && !fs::exists(d / "fini"); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(d / "fini"));
    EXPECT_EQ(test::lit_octets(journal), "bonjour\nerreur\n");
}

#endif

} // namespace
} // namespace ondavia
