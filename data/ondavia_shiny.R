# Ondavia, R file format b: interactive exploration (Shiny) of the table exported as
# presse_papier.txt: principal component analysis and clustering on the columns chosen in
# the page, the maps coloured by cluster or by group, the clusters table.
#
#   Rscript ondavia_shiny.R [FOLDER]
#
# FOLDER (default: the working folder) holds presse_papier.txt, written by Ondavia's export
# panel with "Fichier pour R", format b (column headings, no unique index needed). The page
# opens in the web browser; close the page and stop R (Ctrl+C, or end the process) to finish.
# Needs the Debian packages r-base-core, r-cran-shiny and r-cran-factominer.

args <- commandArgs(trailingOnly = TRUE)
dossier <- if (length(args) >= 1) args[1] else getwd()
entree <- file.path(dossier, "presse_papier.txt")
if (!file.exists(entree)) stop("fichier introuvable : ", entree)
suppressPackageStartupMessages({
  library(shiny)
  library(FactoMineR)
})

# Ondavia writes Windows-1252, or UTF-8 when a text does not fit in it.
octets <- readBin(entree, "raw", file.info(entree)$size)
codage <- if (validUTF8(rawToChar(octets[octets != as.raw(0)]))) "UTF-8" else "CP1252"
d <- read.delim(entree, header = TRUE, sep = "\t", quote = "", comment.char = "",
                na.strings = c("NA", ""), check.names = FALSE, strip.white = TRUE,
                fileEncoding = codage)

numeriques <- names(d)[vapply(d, function(x) is.numeric(x) && sum(!is.na(x)) > 1 &&
                                isTRUE(stats::sd(x, na.rm = TRUE) > 0), logical(1))]
numeriques <- setdiff(numeriques, c("n", "Groupe"))
etiquettes <- if ("Nom" %in% names(d)) as.character(d$Nom) else as.character(seq_len(nrow(d)))
groupes <- if ("Groupe" %in% names(d)) as.factor(d$Groupe) else factor(rep("1", nrow(d)))

ui <- fluidPage(
  titlePanel(paste("Ondavia : ACP et classification de", basename(entree))),
  sidebarLayout(
    sidebarPanel(
      checkboxGroupInput("colonnes", "Colonnes", choices = numeriques, selected = numeriques),
      sliderInput("clusters", "Nombre de clusters (0 : choix automatique)", min = 0,
                  max = max(2, min(10, nrow(d) - 1)), value = 0, step = 1),
      radioButtons("couleur", "Couleur des points", c("clusters", "groupes")),
      numericInput("axe_x", "Axe horizontal", 1, min = 1, max = 5),
      numericInput("axe_y", "Axe vertical", 2, min = 1, max = 5)
    ),
    mainPanel(
      tabsetPanel(
        tabPanel("Individus", plotOutput("individus", height = "600px")),
        tabPanel("Variables", plotOutput("variables", height = "600px")),
        tabPanel("Arbre", plotOutput("arbre", height = "600px")),
        tabPanel("Clusters", tableOutput("table"))
      )
    )
  )
)

server <- function(input, output) {
  analyse <- reactive({
    cols <- input$colonnes
    validate(need(length(cols) >= 2, "Choisir au moins deux colonnes."),
             need(nrow(d) >= 4, "Il faut au moins quatre analyses."))
    x <- d[, cols, drop = FALSE]
    rownames(x) <- make.unique(etiquettes)
    acp <- PCA(x, scale.unit = TRUE, ncp = min(5, ncol(x)), graph = FALSE)
    nb <- if (input$clusters == 0) -1 else input$clusters
    cah <- HCPC(acp, nb.clust = nb, min = 2, max = max(2, min(10, nrow(x) - 1)),
                graph = FALSE, consol = FALSE)
    list(acp = acp, cah = cah)
  })
  axes <- reactive({
    n <- ncol(analyse()$acp$ind$coord)
    c(min(input$axe_x, n), min(input$axe_y, n))
  })
  output$individus <- renderPlot({
    a <- analyse()
    coul <- if (input$couleur == "clusters") as.integer(a$cah$data.clust$clust) else as.integer(groupes)
    xy <- a$acp$ind$coord[, axes(), drop = FALSE]
    plot(xy, col = coul, pch = 19, xlab = paste("Dim", axes()[1]), ylab = paste("Dim", axes()[2]))
    text(xy, labels = rownames(xy), pos = 3, cex = 0.7, col = coul)
    abline(h = 0, v = 0, lty = 2, col = "grey")
  })
  output$variables <- renderPlot(plot(analyse()$acp, choix = "var", axes = axes()))
  output$arbre <- renderPlot(plot(analyse()$cah, choice = "tree"))
  output$table <- renderTable(data.frame(analyse = rownames(analyse()$cah$data.clust),
                                         groupe = as.character(groupes),
                                         cluster = as.integer(analyse()$cah$data.clust$clust)))
}

runApp(shinyApp(ui, server), launch.browser = TRUE)
