// Every text a window shows: captions, titles, hints, list items, table headings and menu
// entries of a widget and of all its children, shown or hidden, each with where it was found.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace ondavia::test {

struct texte_montre {
    std::string ou;    // class and object name of the widget, and which text
    std::string texte; // UTF-8
};

// The texts of `racine` and its children. Widgets for which `donnees` returns true hold data
// (file names, analysis names, typed titles) and are left out with their children; the text
// typed into line edits is always data.
inline std::vector<texte_montre> textes_montres(QWidget* racine,
                                                const std::function<bool(const QWidget*)>& donnees = {}) {
    std::vector<texte_montre> t;
    const auto ajoute = [&t](const QObject* o, const char* quoi, const QString& texte) {
        if (texte.trimmed().isEmpty()) return;
        t.push_back({std::string(o->metaObject()->className()) + " '" + o->objectName().toStdString() + "' " + quoi,
                     texte.toStdString()});
    };
    const std::function<void(QWidget*)> visite = [&](QWidget* w) {
        if (donnees && donnees(w)) return;
        ajoute(w, "windowTitle", w->windowTitle());
        ajoute(w, "toolTip", w->toolTip());
        ajoute(w, "statusTip", w->statusTip());
        ajoute(w, "whatsThis", w->whatsThis());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) ajoute(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) ajoute(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) ajoute(w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) ajoute(w, "placeholderText", e->placeholderText());
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) ajoute(w, "specialValueText", s->specialValueText());
        if (auto* n = qobject_cast<QSpinBox*>(w)) {
            ajoute(w, "prefix", n->prefix());
            ajoute(w, "suffix", n->suffix());
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) ajoute(w, "item", c->itemText(i));
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i) {
                ajoute(w, "heading", h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString());
                ajoute(w, "heading hint", h->model()->headerData(i, h->orientation(), Qt::ToolTipRole).toString());
            }
        if (auto* m = qobject_cast<QMenu*>(w)) ajoute(w, "title", m->title());
        for (QAction* a : w->actions()) {
            ajoute(a, "text", a->text());
            ajoute(a, "toolTip", a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
        }
        for (QObject* o : w->children())
            if (auto* enfant = qobject_cast<QWidget*>(o)) visite(enfant);
    };
    visite(racine);
    return t;
}

} // namespace ondavia::test
