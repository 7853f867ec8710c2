#include "CompareWindow.h"
#include "MemoryMapView.h"
#include "Unitmain.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

// The window by keys alone and as a screen reader sees it.
class KeysTest : public QObject, protected TWindowFixture {
    Q_OBJECT

private:
    // The letter after a single '&', upper-cased; none for "&&" or no '&'.
    static QChar Mnemonic(const QString& text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toUpper();
        }
        return {};
    }

    // What each letter is the mnemonic of, among the texts given; a letter with two texts is a fault.
    static QStringList Doubles(const QStringList& texts) {
        QMap<QChar, QStringList> owners;
        for (const QString& text : texts)
            if (const QChar letter = Mnemonic(text); !letter.isNull())
                owners[letter] << text;
        QStringList doubles;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            if (it->size() > 1)
                doubles << it->join(QStringLiteral(" / "));
        return doubles;
    }

    // The texts whose mnemonics Alt reaches in a window: its buttons, labels, group boxes, menu bar titles.
    static QStringList WindowTexts(QWidget& window) {
        QStringList texts;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->window() == &window)
                texts << button->text();
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->window() == &window && label->buddy() != nullptr)
                texts << label->text();
        for (const QGroupBox* box : window.findChildren<QGroupBox*>())
            if (box->window() == &window)
                texts << box->title();
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
            for (const QAction* action : bar->actions())
                texts << action->text();
        return texts;
    }

    static void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface&)>& visit) {
        if (node == nullptr)
            return;
        visit(*node);
        for (int i = 0; i < node->childCount(); ++i)
            Walk(node->child(i), visit);
    }

    // Every control a screen reader meets has a name of its own: none unnamed, none that is the program's
    // internal name of it.
    static QStringList Unnamed(QWidget& window) {
        QStringList faults;
        Walk(QAccessible::queryAccessibleInterface(&window), [&faults](QAccessibleInterface& node) {
            const QString name = node.text(QAccessible::Name);
            const QObject* object = node.object();
            const QString internal = object != nullptr ? object->objectName() : QString();
            const QAccessible::Role role = node.role();
            const bool needsName = role == QAccessible::EditableText || role == QAccessible::List ||
                                   role == QAccessible::PushButton || role == QAccessible::RadioButton ||
                                   role == QAccessible::CheckBox;
            if ((needsName && name.isEmpty()) || (!internal.isEmpty() && name == internal))
                faults << QStringLiteral("%1 (role %2): \"%3\"").arg(internal).arg(int(role)).arg(name);
        });
        return faults;
    }

private slots:
    void init() { Fresh(); }

    static QString Focused() {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The areas are one stop of the tab chain: Tab lands on the chosen one (the first while none is chosen)
    // and goes on to Dump; the arrows move between them and choose as they go.
    void theAreasAreOneTabStop() {
        auto form = NewActiveForm();
        Child<QPushButton>(*form, "ButtonDrucken").setFocus();
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("RadioButtonGeraeteParameter"));
        // With no area picked yet the arrows pick as they move too.
        Press(Qt::Key_Down);
        auto* moved = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        QVERIFY(moved != nullptr && moved->objectName() != QStringLiteral("RadioButtonGeraeteParameter"));
        QVERIFY(moved->isChecked());
        Press(Qt::Key_Up);
        QCOMPARE(Focused(), QStringLiteral("RadioButtonGeraeteParameter"));
        QVERIFY(Child<QRadioButton>(*form, "RadioButtonGeraeteParameter").isChecked());
        Child<QPushButton>(*form, "ButtonDrucken").setFocus();
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("CheckBoxDump"));

        Child<QRadioButton>(*form, "RadioButtonZeitglieder").setChecked(true);
        Child<QPushButton>(*form, "ButtonDrucken").setFocus();
        const QStringList forward{QStringLiteral("RadioButtonZeitglieder"), QStringLiteral("CheckBoxDump"),
                                  QStringLiteral("ButtonStart"), QStringLiteral("ButtonEnde")};
        for (const QString& expected : forward) {
            Press(Qt::Key_Tab);
            QCOMPARE(Focused(), expected);
        }
        Child<QWidget>(*form, "CheckBoxDump").setFocus();
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), QStringLiteral("RadioButtonZeitglieder"));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), QStringLiteral("ButtonDrucken"));

        Child<QRadioButton>(*form, "RadioButtonZeitglieder").setFocus();
        Press(Qt::Key_Down);
        QCOMPARE(Focused(), QStringLiteral("RadioButtonVerknuepfungen"));
        QVERIFY(Child<QRadioButton>(*form, "RadioButtonVerknuepfungen").isChecked());
    }

    // The memory map by keys: it takes the focus, the arrows move its current band (drawn as focused),
    // Return lists the band's area; a screen reader sees a list with one item a band.
    void theMemoryMapWorksByKeysAndNamesItsBands() {
        auto form = NewActiveForm();
        Start(*form, "RadioButtonUserData", QStringLiteral(EXAMPLE_FILE));
        form->ShowMemoryMap();
        TMemoryMapView& map = *form->MemoryMap();
        QVERIFY(QTest::qWaitForWindowActive(&map));
        QTRY_COMPARE(QApplication::focusWidget(), &map);

        const int first = map.CurrentBand();
        QVERIFY(first >= 0);
        QCOMPARE(map.Bands()[std::size_t(first)].Row, 1);
        QTest::keyClick(&map, Qt::Key_Down);
        QCOMPARE(map.CurrentBand(), first + 1);
        QTest::keyClick(&map, Qt::Key_Up);
        QTest::keyClick(&map, Qt::Key_Up);
        QCOMPARE(map.CurrentBand(), first - 1);
        QTest::keyClick(&map, Qt::Key_Home);
        QCOMPARE(map.CurrentBand(), 0);

        // The current band's label in the highlight colour while the map has the focus.
        const auto highlighted = [&map](int band) {
            const QImage shot = map.grab().toImage();
            const QRect bar = map.BarRect(band);
            const QPoint label(bar.left() - 14, bar.center().y());
            return QColor(shot.pixel(label * shot.devicePixelRatio())) ==
                   map.palette().color(QPalette::Highlight);
        };
        QVERIFY(highlighted(0));
        QVERIFY(!highlighted(1));

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&map);
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), int(map.Bands().size()));
        QStringList names;
        for (int band = 0; band < list->childCount(); ++band) {
            QAccessibleInterface* item = list->child(band);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), band);
            QCOMPARE(item->text(QAccessible::Description), map.ToolTip(band));
            QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
            names << item->text(QAccessible::Name);
        }
        QVERIFY2(names.contains(QString::fromUtf8("Adress-Tabelle, 020A00–0221FF")),
                 qPrintable(names.join(QStringLiteral("; "))));
        QVERIFY(names[first].startsWith(QString::fromUtf8("gerätespezifische Param., ")));
        QVERIFY(names[0].startsWith(QStringLiteral("kein Bereich, 000000")));
        QCOMPARE(list->focusChild(), list->child(0));

        // Return on the band of Zeitglieder lists it, as the radio button and Start do.
        int row = 0;
        while (map.Bands()[std::size_t(map.CurrentBand())].Row != 10) {
            QTest::keyClick(&map, Qt::Key_Down);
            QVERIFY(++row < list->childCount());
        }
        QVERIFY(list->child(map.CurrentBand())->state().focused);
        QTest::keyClick(&map, Qt::Key_Return);
        QVERIFY(Child<QRadioButton>(*form, "RadioButtonZeitglieder").isChecked());
        QVERIFY(form->MemoLines().size() > 1);
        QCOMPARE(form->MemoLines().first(), QStringLiteral("Zeitglieder"));
    }

    // A path typed into a file dialog and Return at once: the completion list of the folder, whose listing
    // comes in after the dialog has closed, does not show over the window (where it would hold the keys).
    void noCompletionListOutlivesItsFileDialog() {
        auto form = NewActiveForm();
        // The start of a folder that exists, whichever the system: its listing has entries to complete.
        const QString prefix = QDir::toNativeSeparators(QDir::tempPath()).left(4);
        // The folder is listed off the window's thread: asked again until its entries are in.
        const auto listed = [&prefix](QCompleter& completer, int milliseconds) {
            for (int waited = 0; waited < milliseconds && !completer.popup()->isVisible(); waited += 50) {
                completer.setCompletionPrefix(prefix);
                completer.complete();
                QTest::qWait(50);
            }
            return completer.popup()->isVisible();
        };
        // While the dialog shows, its list does.
        QList<QCompleter*> completers;
        bool listedWhileShown = false;
        form->SetDialogRunner([&](QDialog& dialog) {
            dialog.show();
            completers = dialog.findChildren<QCompleter*>();
            if (completers.isEmpty())
                return int(QDialog::Rejected);
            listedWhileShown = listed(*completers.first(), 5000);
            dialog.reject();
            return dialog.result();
        });
        QTest::mouseClick(&Child<QPushButton>(*form, "ButtonX19"), Qt::LeftButton);
        QVERIFY(!completers.isEmpty());
        QVERIFY(listedWhileShown);
        QVERIFY(!completers.first()->popup()->isVisible());

        // Closed by a Return before the listing came in, as the listing's late completion does.
        form->SetDialogRunner([](QDialog& dialog) {
            dialog.show();
            dialog.accept();
            return dialog.result();
        });
        QTest::mouseClick(&Child<QPushButton>(*form, "ButtonX19"), Qt::LeftButton);
        for (QCompleter* completer : completers) {
            completer->setCompletionPrefix(prefix);
            completer->complete();
        }
        QTest::qWait(500);
        for (const QCompleter* completer : completers)
            QVERIFY(!completer->popup()->isVisible());
    }

    // Each letter with Alt reaches one control of a window, and each letter one line of a menu.
    void everyMnemonicIsItsWindowsOnly() {
        auto form = NewForm();
        form->ShowCompareWindow();
        for (QWidget* window : std::initializer_list<QWidget*>{form.get(), form->CompareView()}) {
            const QStringList texts = WindowTexts(*window);
            QVERIFY2(texts.size() > 3, qPrintable(window->objectName()));
            QVERIFY2(Doubles(texts).isEmpty(), qPrintable(Doubles(texts).join(QStringLiteral("; "))));
        }
        for (const QMenu* menu : form->findChildren<QMenu*>()) {
            QStringList texts;
            for (const QAction* action : menu->actions())
                texts << action->text();
            QVERIFY2(Doubles(texts).isEmpty(), qPrintable(Doubles(texts).join(QStringLiteral("; "))));
        }
    }

    void everyControlHasAName() {
        auto form = NewForm();
        form->show();
        form->ShowCompareWindow();
        for (QWidget* window : std::initializer_list<QWidget*>{form.get(), form->CompareView()}) {
            const QStringList faults = Unnamed(*window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
        QCOMPARE(
            QAccessible::queryAccessibleInterface(&Child<QWidget>(*form, "Memo"))->text(QAccessible::Name),
            QStringLiteral("Listing"));
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
