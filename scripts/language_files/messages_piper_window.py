# Captions of the drawing-size (export) window and of the diagram windows' shared buttons,
# first used by the Piper window: (number, where, fr, en, de, es).
M = [
(1038, "export window: caption of the file extension choice", "Extension du fichier", "File extension", "Dateierweiterung", "Extensión del archivo"),
(1039, "export window: caption of the size percentage", "taille en  %", "size in  %", "Größe in  %", "tamaño en  %"),
(1040, "export window: button closing without output", "Retour", "Back", "Zurück", "Volver"),
(1041, "diagram windows: redraw button (F4)", "Valider", "Apply", "Übernehmen", "Validar"),
(1042, "diagram windows: back to the analysis table (Escape)", "Tableau", "Table", "Tabelle", "Tabla"),
(1043, "diagram windows: copy the drawing to the clipboard", "Presse papier", "Clipboard", "Zwischenablage", "Portapapeles"),
(1044, "diagram windows: save the drawing as an image file", "Enregistrer l'image", "Save the image", "Bild speichern", "Guardar la imagen"),
(1045, "diagram windows: font button, until a font is chosen", "Fonte", "Font", "Schrift", "Fuente"),
(1046, "diagram windows: bold titles", "Gras", "Bold", "Fett", "Negrita"),
(1047, "diagram windows: second title line", "Titre 2", "Title 2", "Titel 2", "Título 2"),
(1048, "Piper window: put every moved label back (asks 752)", "Déplacement des étiquettes", "Moved labels back", "Verschobene Beschriftungen zurück", "Desplazamiento de las etiquetas"),
(1049, "Piper window: mouse tool that scrolls the drawing", "Déplacer le dessin", "Move the drawing", "Zeichnung verschieben", "Mover el dibujo"),
(1050, "Piper window: mouse tool that places the legend", "Déplacer la légende", "Move the legend", "Legende verschieben", "Mover la leyenda"),
(1051, "Piper window: mouse tool that moves a label", "Déplacer une étiquette", "Move a label", "Beschriftung verschieben", "Mover una etiqueta"),
(1052, "main window, Options: the mouse wheel zooms the diagrams", "Zoom par molette", "Zoom with the wheel", "Zoom mit dem Mausrad", "Zoom con la rueda"),
]
