#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kiv {

namespace {

// One translator for the whole run, owned by the application object so that
// it goes with it.
QTranslator* GermanQtTranslator() {
    static QPointer<QTranslator> translator;
    if (!translator && QCoreApplication::instance()) translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool ApplyQtTranslations(int32_t language) {
    QTranslator* translator = GermanQtTranslator();
    if (!translator) return false;
    if (language == 0) {
        QCoreApplication::removeTranslator(translator);
        return true;
    }
    // "qt_de" names the catalogues of every Qt module that is installed.
    if (translator->isEmpty() &&
        !translator->load(QLocale(QLocale::German), QStringLiteral("qt"), QStringLiteral("_"), QtTranslationsFolder()))
        return false;
    QCoreApplication::removeTranslator(translator);  // installed once only
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kiv
