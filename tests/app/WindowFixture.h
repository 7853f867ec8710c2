#pragma once

#include "FileFollower.h"
#include "MessageRecorder.h"
#include "Unitmain.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What the window tests share: a temporary folder that holds the profile, the message
// boxes recorded instead of shown, forms made on that profile, their controls found by
// name, and an area listed as the user lists it (picked, then "Start").
//
//   class SomeTest : public QObject, protected TWindowFixture { Q_OBJECT ... };
//   auto form = NewForm();
//   Start(*form, "RadioButtonUserData", path);
class TWindowFixture {
protected:
    template <class T> static T& Child(QWidget& parent, const char* name) {
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no control %s", name);
        return *child;
    }
    QString ProfilePath() const { return Folder.filePath(QStringLiteral("Disassembler.INI")); }
    std::unique_ptr<TFormMain> NewForm() const {
        return std::make_unique<TFormMain>(ProfilePath().toStdString());
    }
    // Shown and active, so that the shortcuts reach it.
    std::unique_ptr<TFormMain> NewActiveForm() const {
        auto form = NewForm();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active; shortcuts will not reach it");
        return form;
    }
    static void Start(TFormMain& form, const char* area, const QString& path) {
        Child<QLineEdit>(form, "EditX19").setText(path);
        Child<QRadioButton>(form, area).setChecked(true);
        QTest::mouseClick(&Child<QPushButton>(form, "ButtonStart"), Qt::LeftButton);
    }
    // Overwrites the file where it is, as a compiler that writes it in pieces does: four chunks, each through
    // an open and close of its own, with pauses longer than the follower's settle time between them (the
    // event loop running), then cut to the new size; the first chunk empties the file when `truncate` is
    // set. `check` runs every 100 ms meanwhile.
    static void RewriteInChunks(const QString& path, const QByteArray& contents, bool truncate,
                                const std::function<void()>& check) {
        const qsizetype chunk = contents.size() / 4 + 1;
        for (qsizetype at = 0; at < contents.size(); at += chunk) {
            QFile file(path);
            QVERIFY(file.open(at == 0 && truncate ? QIODevice::WriteOnly | QIODevice::Truncate
                                                  : QIODevice::ReadWrite));
            QVERIFY(file.seek(at));
            const QByteArray piece = contents.mid(at, chunk);
            QVERIFY(file.write(piece) == piece.size());
            file.close();
            for (int waited = 0; waited <= TFileFollower::SettleMs * 2; waited += 100) {
                QTest::qWait(100);
                check();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(QFile::resize(path, contents.size()));
    }
    // No box shown yet and no profile: each test case meets the window as the first did.
    void Fresh() {
        Shown.clear();
        QFile::remove(ProfilePath());
    }

    QTemporaryDir Folder;
    TMessageRecorder Boxes;
    std::vector<TMessageBox::TMessage>& Shown = Boxes.Shown;
};
