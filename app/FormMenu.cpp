/*
 * Fills the main window's menus and ties nearly every entry to a method of the form. Ordinary
 * entries go through the local add, which runs the form's method inside the caller's guard, while
 * toggles hand their new state to the form directly. One table pairs the view options with their
 * entries' names; it serves both to build the toggles and to find an option's entry later.
 */
#include "FormMenu.h"

#include "MainMenu.h"
#include "Unitmain.h"

#include <QApplication>
#include <QMenu>

#include <iterator>

namespace {

// The view options of the menu and their entries.
struct TViewOptionAction {
    // A pointer to member names the option itself, not its value in one set of options, so it can
    // be compared here and applied to the form's options later.
    bool TListingOptions::*Option;
    const char* Action;
};
// The order matters: Build takes each caption by the same index from a list of its own.
constexpr TViewOptionAction ViewOptionActions[] = {
    {&TListingOptions::Squeeze, "ActionZusammenfassen"},
    {&TListingOptions::Chars, "ActionZeichen"},
    {&TListingOptions::Gaps, "ActionUngeschrieben"},
};

} // namespace

// Goes through the table for the entry's name; an option without an entry gives an empty string.
QString TFormMenu::ViewOptionAction(bool TListingOptions::*option) {
    for (const TViewOptionAction& key : ViewOptionActions)
        if (key.Option == option)
            return QString::fromLatin1(key.Action);
    return {};
}

// Every entry of the menu bar, in the order shown.
void TFormMenu::Build(TMainMenu& menu, TFormMain& form, const TGuard& guarded) {
    const auto add = [&menu, &form, &guarded](QMenu& into, const QString& name, const QString& text,
                                              const QKeySequence& keys, void (TFormMain::*handler)()) {
        // The handler runs long after Build has returned, so it holds copies of the guard and the
        // method pointer. The form is held by reference and must live as long as the entries can
        // be triggered.
        menu.Add(into, name, text, keys,
                 [&form, guarded, handler] { guarded([&form, handler] { (form.*handler)(); }); });
    };
    QMenu& datei = menu.Datei();
    add(datei, QStringLiteral("ActionOeffnen"), tr("Ö&ffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &TFormMain::ButtonX19Click);
    add(datei, QStringLiteral("ActionSpeichern"), tr("Listing &speichern…"),
        QKeySequence(Qt::CTRL | Qt::Key_S), &TFormMain::SaveListing);
    add(datei, QStringLiteral("ActionExportieren"), tr("E&xportieren…"), QKeySequence(Qt::CTRL | Qt::Key_E),
        &TFormMain::ExportImage);
    datei.addSeparator();
    add(datei, QStringLiteral("ActionDrucken"), tr("&Drucken"), QKeySequence(Qt::CTRL | Qt::Key_P),
        &TFormMain::ButtonDruckenClick);
    // Empty braces make an empty key sequence, so the entry has no shortcut.
    add(datei, QStringLiteral("ActionPdfDrucken"), tr("Als &PDF-Datei drucken…"), {}, &TFormMain::PrintToPdf);
    add(datei, QStringLiteral("ActionDruckerSetup"), tr("Drucker ein&richten…"), {},
        &TFormMain::DruckerSetup);
    datei.addSeparator();
    add(datei, QStringLiteral("ActionBeenden"), tr("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
        &TFormMain::Beenden);

    QMenu& bearbeiten = menu.Bearbeiten();
    add(bearbeiten, QStringLiteral("ActionSuchen"), tr("&Suchen…"), QKeySequence(Qt::CTRL | Qt::Key_F),
        &TFormMain::OpenFindBar);
    // The find bar's tool tips name F3 and Shift+F3 as plain text, so a change of these keys has
    // to be made there too.
    add(bearbeiten, QStringLiteral("ActionWeitersuchen"), tr("&Weitersuchen"), QKeySequence(Qt::Key_F3),
        &TFormMain::FindNext);
    add(bearbeiten, QStringLiteral("ActionRueckwaertsSuchen"), tr("&Rückwärts suchen"),
        QKeySequence(Qt::SHIFT | Qt::Key_F3), &TFormMain::FindPrevious);
    bearbeiten.addSeparator();
    add(bearbeiten, QStringLiteral("ActionGeheZu"), tr("&Gehe zu Adresse…"),
        QKeySequence(Qt::CTRL | Qt::Key_G), &TFormMain::GoToAddressDialog);
    bearbeiten.addSeparator();
    // The keys hex editors step through differences with, as in the compare window.
    add(bearbeiten, QStringLiteral("ActionNaechsteAenderung"), tr("&Nächste Änderung"),
        QKeySequence(Qt::Key_F6), &TFormMain::NextChange);
    add(bearbeiten, QStringLiteral("ActionVorigeAenderung"), tr("&Vorige Änderung"),
        QKeySequence(Qt::SHIFT | Qt::Key_F6), &TFormMain::PreviousChange);
    // The letter after & picks the entry by keyboard and should be unique within its menu. Taken
    // in this one are S, V, L, B, I, P, M, G, Z, U, W and F.
    QMenu& ansicht = menu.Ansicht();
    add(ansicht, QStringLiteral("ActionStart"), tr("&Start"), QKeySequence(Qt::Key_F5),
        &TFormMain::ButtonStartClick);
    ansicht.addSeparator();
    add(ansicht, QStringLiteral("ActionVergleichen"), tr("Dateien &vergleichen…"),
        QKeySequence(Qt::CTRL | Qt::Key_D), &TFormMain::ShowCompareWindow);
    add(ansicht, QStringLiteral("ActionAenderungen"), tr("Änderungen seit dem letzten &Laden…"), {},
        &TFormMain::ShowLoadComparison);
    add(ansicht, QStringLiteral("ActionSpeicherbelegung"), tr("Speicher&belegung…"),
        QKeySequence(Qt::CTRL | Qt::Key_M), &TFormMain::ShowMemoryMap);
    add(ansicht, QStringLiteral("ActionBild"), tr("Als B&ild…"), {}, &TFormMain::ShowPicture);
    add(ansicht, QStringLiteral("ActionPruefsumme"), tr("&Prüfsumme…"), {}, &TFormMain::ChooseChecksum);
    add(ansicht, QStringLiteral("ActionMeldungen"), tr("&Meldungen…"), {}, &TFormMain::ShowMessages);
    ansicht.addSeparator();
    // Matched to ViewOptionActions by index: captions[1], the characters beside dumps, goes with
    // Chars. The loop runs to the table's size, so a new option needs its caption at the same
    // place here.
    const QString captions[] = {tr("&Gleiche Zeilen zusammenfassen"), tr("&Zeichen neben Dumps"),
                                tr("&Ungeschriebene Bytes markieren")};
    for (std::size_t i = 0; i < std::size(ViewOptionActions); ++i) {
        const TViewOptionAction& key = ViewOptionActions[i];
        // The member pointer is copied into the handler, which then needs nothing of the loop when
        // it is called.
        menu.AddToggle(ansicht, QString::fromLatin1(key.Action), captions[i],
                       [&form, option = key.Option](bool on) { form.SetViewOption(option, on); });
    }
    menu.AddToggle(ansicht, QStringLiteral("ActionWerte"), tr("&Werte am Cursor"),
                   [&form](bool on) { form.SetValuePanel(on); });
    menu.AddToggle(ansicht, QStringLiteral("ActionVerfolgen"), tr("Datei ver&folgen"),
                   [&form](bool on) { form.SetFollowFile(on); });

    QMenu& hilfe = menu.Hilfe();
    add(hilfe, QStringLiteral("ActionUeber"), tr("Ü&ber Disassembler…"), {}, &TFormMain::ShowAbout);
    // Goes to the menu directly, because add takes only methods of the form and this entry calls
    // Qt's own dialog.
    menu.Add(hilfe, QStringLiteral("ActionUeberQt"), tr("Über &Qt…"), {}, [] { QApplication::aboutQt(); });
}
