# Ondavia, R file format c: distribution curves (ridge lines, ggridges) of every numeric
# column of the table exported as presse_papier.txt, one curve per group.
#
#   Rscript ondavia_ridges.R [FOLDER]
#
# FOLDER (default: the working folder) holds presse_papier.txt, written by Ondavia's export
# panel with "Fichier pour R", format c (column headings; the Groupe column holds the group
# legends when "Légende des Groupes à la place des n°" is checked). The script writes
# ridges.pdf into the same folder, one page per column, and opens it when a display is
# available. Needs the Debian packages r-base-core and r-cran-ggridges.

args <- commandArgs(trailingOnly = TRUE)
dossier <- if (length(args) >= 1) args[1] else getwd()
entree <- file.path(dossier, "presse_papier.txt")
sortie <- file.path(dossier, "ridges.pdf")
if (!file.exists(entree)) stop("fichier introuvable : ", entree)
suppressPackageStartupMessages({
  library(ggplot2)
  library(ggridges)
})

# Ondavia writes Windows-1252, or UTF-8 when a text does not fit in it.
octets <- readBin(entree, "raw", file.info(entree)$size)
codage <- if (validUTF8(rawToChar(octets[octets != as.raw(0)]))) "UTF-8" else "CP1252"
d <- read.delim(entree, header = TRUE, sep = "\t", quote = "", comment.char = "",
                na.strings = c("NA", ""), check.names = FALSE, strip.white = TRUE,
                fileEncoding = codage)

groupe <- if ("Groupe" %in% names(d)) as.character(d$Groupe) else rep("tous", nrow(d))
groupe[is.na(groupe) | groupe == ""] <- "sans groupe"
numeriques <- names(d)[vapply(d, function(x) is.numeric(x) && sum(!is.na(x)) > 1, logical(1))]
numeriques <- setdiff(numeriques, c("n", "Groupe"))
if (length(numeriques) == 0) stop("aucune colonne numérique dans ", entree)

pdf(sortie, width = 8, height = 6)
for (colonne in numeriques) {
  x <- data.frame(valeur = d[[colonne]], groupe = factor(groupe, levels = unique(groupe)))
  x <- x[!is.na(x$valeur), ]
  if (nrow(x) < 2) next
  print(ggplot(x, aes(x = valeur, y = groupe, fill = groupe)) +
          geom_density_ridges(alpha = 0.6, scale = 1.2) +
          labs(title = colonne, x = colonne, y = NULL) +
          theme_ridges() + theme(legend.position = "none"))
}
invisible(dev.off())
cat("courbes de distribution :", sortie, "\n")
if (interactive() || nzchar(Sys.getenv("DISPLAY")) || nzchar(Sys.getenv("WAYLAND_DISPLAY")))
  utils::browseURL(sortie)
