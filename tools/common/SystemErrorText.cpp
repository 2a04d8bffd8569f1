/*
 * Translates a system error message by looking it up in a small table of errno codes with Russian
 * and Kazakh words; English, and a message that the table lacks, pass through unchanged.
 */
#include "SystemErrorText.h"

#include "SystemErrorWords.h"

#include <QtGlobal>

#include <cerrno>

namespace {

struct SystemError
{
    int code;
    const char16_t *russian;
    const char16_t *kazakh;
};

constexpr SystemError UsualErrors[] = {
    {ENOENT, u"нет такого файла или папки", u"мұндай файл немесе бума жоқ"},
    {EACCES, u"нет прав доступа", u"қатынау құқығы жоқ"},
    {EPERM, u"действие не разрешено", u"бұл әрекетке рұқсат жоқ"},
    {ENOSPC, u"на диске нет места", u"дискіде орын жоқ"},
#ifdef EDQUOT
    {EDQUOT, u"исчерпана квота на диске", u"дискідегі квота таусылды"},
#endif
    {EROFS, u"диск только для чтения", u"диск тек оқу үшін"},
    {EFBIG, u"файл слишком большой", u"файл тым үлкен"},
    {ENOTDIR, u"это не папка", u"бұл бума емес"},
    {EISDIR, u"это папка", u"бұл бума"},
    {ELOOP, u"слишком много символических ссылок подряд", u"символдық сілтемелер тізбегі тым ұзын"},
    {EMLINK, u"слишком много ссылок", u"сілтемелер тым көп"},
    {ENAMETOOLONG, u"слишком длинное имя файла", u"файл аты тым ұзын"},
};

} // namespace

QString systemErrorText(const QString &systemReason, ToolLanguage language)
{
    if (language == ToolLanguage::English)
        return systemReason;
    for (const SystemError &error : UsualErrors) {
        // The reason arrives as words without its code, so each code is turned into words too and
        // compared whole: those for ENOSPC give "на диске нет места" in Russian.
        if (systemReason == systemErrorWords(error.code))
            return QString::fromUtf16(language == ToolLanguage::Kazakh ? error.kazakh : error.russian);
    }
    // EIO, for one, has no entry, so its words stay untranslated.
    return systemReason;
}
