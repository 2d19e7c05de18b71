// The single-instance lock: a second holder is refused while the first holds it.
#include "app/platform/single_instance.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

TEST(instance_unique, seconde_acquisition_refusee_tant_que_la_premiere_tient) {
    test::dossier_temporaire d;
    const auto fichier = d / "ondavia-test.lock";
    {
        verrou_fichier premier(fichier);
        ASSERT_TRUE(premier.acquiert());
        EXPECT_TRUE(premier.acquiert()); // taking it again keeps it
        verrou_fichier second(fichier);
        EXPECT_FALSE(second.acquiert());
    }
    verrou_fichier apres(fichier);
    EXPECT_TRUE(apres.acquiert());
}

TEST(instance_unique, verrou_impossible_a_ouvrir) {
    test::dossier_temporaire d;
    verrou_fichier v(d / "absent" / "x.lock");
    EXPECT_FALSE(v.acquiert());
}

TEST(instance_unique, fichier_par_utilisateur) {
    const std::string nom = chemin_verrou_utilisateur().filename().string();
    EXPECT_TRUE(nom.starts_with("ondavia-"));
    EXPECT_TRUE(nom.ends_with(".lock"));
}

} // namespace
} // namespace ondavia
