// Reading entries of a zip archive through libzip, bounded in size.
#include "io/workbook/zip_archive.hpp"

#include "core/text_file.hpp"
#include "io/workbook/workbook.hpp"

#include <zip.h>

namespace ondavia {

// Deleter for the shared handle. zip_discard closes the archive without writing anything back,
// which suits a read-only archive. A null handle is skipped.
void archive_zip::fermeture::operator()(void* z) const {
    if (z) zip_discard(static_cast<zip_t*>(z));
}

resultat<archive_zip> archive_zip::ouvre(const std::filesystem::path& chemin) {
    int erreur = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency when it opens it. A damaged
    // archive therefore fails here, with libzip's own reason in the message, rather than on a
    // later read.
    zip_t* z = zip_open(chemin.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        const std::string raison = zip_error_strerror(&e);
        zip_error_fini(&e);
        return resultat<archive_zip>::echec("Le classeur <" + texte_chemin(chemin) +
                                            "> est endommagé (archive illisible : " + raison + ").");
    }
    archive_zip a;
    a.chemin_ = chemin;
    // The handle is a shared_ptr, so every copy of the archive_zip uses the same open archive. The
    // archive is discarded only when the last copy goes.
    a.zip_ = std::shared_ptr<void>(z, fermeture{});
    return a;
}

bool archive_zip::contient(const std::string& nom) const {
    return zip_name_locate(static_cast<zip_t*>(zip_.get()), nom.c_str(), 0) >= 0;
}

resultat<std::string> archive_zip::lit(const std::string& nom) const {
    auto* z = static_cast<zip_t*>(zip_.get());
    const std::string fichier = texte_chemin(chemin_);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, nom.c_str(), 0, &st) != 0)
        return resultat<std::string>::echec("Le classeur <" + fichier + "> n'a pas de partie « " + nom + " ».");
    // An entry whose size libzip cannot report is refused like an oversized one, because the
    // buffer below is sized from that figure before any byte is inflated.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > octets_max_entree)
        return resultat<std::string>::echec("Le classeur <" + fichier + "> : la partie « " + nom +
                                            " » dépasse la taille admise (" +
                                            std::to_string(octets_max_entree / (1024 * 1024)) + " Mo).");
    zip_file_t* f = zip_fopen(z, nom.c_str(), 0);
    if (!f) return resultat<std::string>::echec("Le classeur <" + fichier + "> : la partie « " + nom + " » est illisible.");
    std::string octets(static_cast<std::size_t>(st.size), '\0');
    // The declared size is checked against what actually inflates: one byte more than
    // declared means a damaged or forged entry.
    std::size_t lus = 0;
    bool erreur = false;
    while (lus < octets.size()) {
        const zip_int64_t n = zip_fread(f, octets.data() + lus, octets.size() - lus);
        if (n < 0) {
            erreur = true;
            break;
        }
        // A zero read before the buffer is full means the entry inflated to fewer bytes than
        // declared. lus then stays short, and the check after the loop fails.
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    char encore = 0;
    if (!erreur && zip_fread(f, &encore, 1) != 0) erreur = true;
    zip_fclose(f);
    // Both a short read and a surplus byte give the same "damaged" message naming the entry.
    if (erreur || lus != octets.size())
        return resultat<std::string>::echec("Le classeur <" + fichier + "> est endommagé (partie « " + nom + " »).");
    return octets;
}

} // namespace ondavia
