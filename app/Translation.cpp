/*
 * Makes German the default locale, then installs the first qtbase translation that loads, trying
 * Qt's own folder before the one beside the executable.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool TTranslation::LoadGerman(QCoreApplication& application) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Takes effect even when no translation is found.
    QLocale::setDefault(german);
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&application);
        if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
        // Frees a translator that was not installed; an installed one lives as the application's
        // child.
        delete translator;
    }
    return false;
}
