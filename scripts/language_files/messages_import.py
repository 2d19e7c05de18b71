# Captions of the import windows (sheet chooser, text-file panel): (number, where, fr, en, de, es).
M = [
(984, "sheet chooser: window title", "Choix de la feuille", "Choice of the sheet", "Blattauswahl", "Elección de la hoja"),
(985, "sheet chooser: list of sheets", "Feuilles du classeur", "Sheets of the workbook", "Blätter der Arbeitsmappe", "Hojas del libro"),
(986, "sheet chooser: analyses taken", "Analyses à importer", "Analyses to import", "Zu importierende Analysen", "Análisis que importar"),
(987, "sheet chooser: name filter", "Filtrer les Noms ( -FV exclu FV)", "Filter the names ( -FV excludes FV)", "Namen filtern ( -FV schließt FV aus)", "Filtrar los nombres ( -FV excluye FV)"),
(988, "sheet chooser: first analysis", "du n°", "from no.", "von Nr.", "del n.º"),
(989, "sheet chooser: last analysis", "au n°", "to no.", "bis Nr.", "al n.º"),
(990, "sheet chooser and text-file panel: unit of the concentrations", "Unité des concentrations", "Unit of the concentrations", "Einheit der Konzentrationen", "Unidad de las concentraciones"),
(991, "sheet chooser and text-file panel: import button", "Traiter", "Process", "Verarbeiten", "Procesar"),
(992, "text-file panel: window title", "Fichier texte à importer", "Text file to import", "Zu importierende Textdatei", "Archivo de texto que importar"),
(993, "text-file panel: why it asks", "Le fichier n'indique pas l'unité de ses concentrations (ligne #unit=) : choisissez-la, puis cliquez sur Traiter.", "The file does not give the unit of its concentrations (#unit= line): choose it, then click Process.", "Die Datei gibt die Einheit ihrer Konzentrationen nicht an (Zeile #unit=): wählen Sie sie und klicken Sie auf Verarbeiten.", "El archivo no indica la unidad de sus concentraciones (línea #unit=): elíjala y haga clic en Procesar."),
(994, "File menu: the export panel (Ctrl+C)", "&Copier vers le presse-papier", "&Copy to the clipboard", "In die Zwischenablage &kopieren", "&Copiar al portapapeles"),
(995, "Options menu: open the column correspondence file in the text editor", "Liste complémentaire de correspondance des colonnes (Ca=Ca++=Calcium etc,,,)", "Additional list of column correspondences (Ca=Ca++=Calcium etc.)", "Zusätzliche Liste der Spaltenentsprechungen (Ca=Ca++=Calcium usw.)", "Lista complementaria de correspondencia de columnas (Ca=Ca++=Calcio, etc.)"),
(996, "Options menu: end the spreadsheet processes (Excel)", "Terminer les processus EXCEL", "End the EXCEL processes", "EXCEL-Prozesse beenden", "Terminar los procesos de EXCEL"),
(997, "Options menu: end the spreadsheet processes (OpenOffice/LibreOffice)", "Terminer les processus Open/LibreOffice", "End the Open/LibreOffice processes", "Open/LibreOffice-Prozesse beenden", "Terminar los procesos de Open/LibreOffice"),
]
