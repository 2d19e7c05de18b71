# Ondavia, R file format a: principal component analysis and hierarchical clustering on the
# principal components (FactoMineR) of the table exported as presse_papier.txt.
#
#   Rscript ondavia_acp_hcpc.R [FOLDER]
#
# FOLDER (default: the working folder) holds presse_papier.txt, written by Ondavia's export
# panel with "Fichier pour R", format a: the first column is the unique index of each
# analysis and has no heading. The script writes into the same folder:
#   acp_res_clusters.txt  heading line, then one line per analysis: index <tab> cluster
#                         (read back by "clusters -> Groupes" or
#                         ondavia-cli groups INPUT --from-clusters acp_res_clusters.txt)
#   acp_hcpc.pdf          the individuals and variables maps, the tree and the clusters map
# Needs the Debian packages r-base-core and r-cran-factominer.

args <- commandArgs(trailingOnly = TRUE)
dossier <- if (length(args) >= 1) args[1] else getwd()
entree <- file.path(dossier, "presse_papier.txt")
sortie <- file.path(dossier, "acp_res_clusters.txt")
graphiques <- file.path(dossier, "acp_hcpc.pdf")

if (!file.exists(entree)) stop("fichier introuvable : ", entree)
suppressPackageStartupMessages(library(FactoMineR))

# Ondavia writes Windows-1252, or UTF-8 when a text does not fit in it.
octets <- readBin(entree, "raw", file.info(entree)$size)
codage <- if (validUTF8(rawToChar(octets[octets != as.raw(0)]))) "UTF-8" else "CP1252"

# The heading line has one field less than the data lines: the first column becomes the
# row names, and a repeated index stops here with R's own message.
d <- read.delim(entree, header = TRUE, sep = "\t", quote = "", comment.char = "",
                na.strings = c("NA", ""), check.names = FALSE, strip.white = TRUE,
                fileEncoding = codage)

# Only the numeric columns that vary enter the analysis.
numerique <- vapply(d, is.numeric, logical(1))
d <- d[, numerique, drop = FALSE]
variable <- vapply(d, function(x) sum(!is.na(x)) > 1 && isTRUE(stats::sd(x, na.rm = TRUE) > 0),
                   logical(1))
d <- d[, variable, drop = FALSE]
if (ncol(d) < 2) stop("moins de deux colonnes numériques qui varient : pas d'ACP possible")
if (nrow(d) < 4) stop("moins de quatre analyses : pas de classification possible")

# Missing values are replaced by the mean of their column (FactoMineR's rule).
acp <- PCA(d, scale.unit = TRUE, ncp = min(5, ncol(d)), graph = FALSE)
cah <- HCPC(acp, nb.clust = -1, min = 2, max = min(10, nrow(d) - 1), graph = FALSE)

clusters <- data.frame(index = rownames(cah$data.clust),
                       cluster = as.integer(cah$data.clust$clust))
write.table(clusters, sortie, sep = "\t", quote = FALSE, row.names = FALSE,
            fileEncoding = codage)

pdf(graphiques, width = 9, height = 9)
plot(acp, choix = "ind", title = "ACP : individus")
plot(acp, choix = "var", title = "ACP : variables")
plot(cah, choice = "tree", title = "HCPC : arbre")
plot(cah, choice = "map", draw.tree = FALSE, title = "HCPC : clusters")
invisible(dev.off())

cat(nrow(clusters), "analyses dans", max(clusters$cluster), "clusters :", sortie, "\n")
cat("graphiques :", graphiques, "\n")
