#pragma once

#include "MessageRecorder.h"
#include "Unitmain.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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
    // No box shown yet and no profile: each test case meets the window as the first did.
    void Fresh() {
        Shown.clear();
        QFile::remove(ProfilePath());
    }

    QTemporaryDir Folder;
    TMessageRecorder Boxes;
    std::vector<TMessageBox::TMessage>& Shown = Boxes.Shown;
};
