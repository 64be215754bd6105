// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "fonts.h"
#include "system_fonts.h"

#include <QGuiApplication>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace {

// The face of each script whose letters the layout's fonts lack. Each was chosen for its
// vertical metrics as much as for its letters: the boxes were sized for MS Sans Serif,
// whose line is about one em high, a line takes the height of the tallest face in it, and
// a face with a taller line (Noto Sans CJK's is 1.45 em) cuts the foot off one-line
// labels. All are legible at 11 pixels.
// Where the face has every mark the texts use, it draws the whole of a sans-serif text,
// Latin letters and digits too, as the system's own face does in such a language on
// Windows: a text whose first face lacks its script makes Qt ask fontconfig for fallbacks
// of every style it is drawn in, which took the start in Japanese from 1.0 to 1.8 times a
// bare window's instructions, and a font of several faces does the same for each face as
// it loads (Arabic and Hebrew drawn Liberation first took 1.3 times). Otherwise, and always
// in the serif (mostly the program's name and version), the layout's font draws what it
// has and the face the rest.
struct ScriptFaces
{
    const char *language;
    // Linux: the family as fontconfig names it, and the Debian package that has it.
    const char *linuxSans;
    const char *linuxSerif;
    const char *debianPackage;
    // Windows: faces that Windows 10 and 11 install with the language's support.
    const char *windowsSans;
    const char *windowsSerif;
    // The face draws whole sans-serif texts, not only the letters the layout's font lacks.
    bool wholeTexts;
};

constexpr ScriptFaces Table[] = {
        // IPA P Gothic: proportional kana, with the metrics of a one-em line.
        {"ja", "IPAPGothic", "IPAPGothic", "fonts-ipafont-gothic", "Meiryo UI", "MS PMincho", true},
        {"zh_CN", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "fonts-wqy-microhei",
         "Microsoft YaHei UI", "SimSun", true},
        // Nanum Barun Gothic has a real bold, which the information screens use.
        {"ko", "NanumBarunGothic", "NanumMyeongjo", "fonts-nanum", "Malgun Gothic", "Batang", true},
        // DejaVu Sans has the shortest Arabic line of Debian's faces (1.16 em; Noto Sans
        // Arabic's is 2.1, Kacst's 1.55, whose letters are hard to read at 11 pixels) and
        // clear letters at 11, and draws the Latin letters of an Arabic text too. Arabic
        // still reaches further below the line than Latin: a one-line label sized for MS
        // Sans Serif holds only words without deep tails or dots below. The serif's texts
        // are bold italic, and DejaVu's obliques have no Arabic letters: Noto Sans Arabic
        // UI, upright only, is slanted by Qt, and its line, for a UI face, fits the
        // version's box. DejaVu Sans comes with fonts-dejavu-core, which the layout needs
        // anyway.
        {"ar", "DejaVu Sans", "Noto Sans Arabic UI", "fonts-noto-ui-core", "Tahoma",
         "Times New Roman", true},
        // DejaVu Sans Condensed (fonts-dejavu-extra) has every mark of the Hebrew texts
        // ("…", "–", "×" among them, which culmus's Simple CLM lacks) and fits their boxes,
        // where the wider DejaVu Sans does not; Frank Ruehl CLM is the classic Hebrew book
        // face, with an oblique.
        {"he", "DejaVu Sans Condensed", "Frank Ruehl CLM", "fonts-dejavu-extra, culmus", "Tahoma",
         "Times New Roman", true},
};

const ScriptFaces *rowFor(const QString &language)
{
    // "zh_CN" is looked up whole; "ja_JP" as "ja".
    for (const QString &name : {language, language.section(u'_', 0, 0)}) {
        const auto row = std::find_if(std::begin(Table), std::end(Table), [&](const auto &faces) {
            return name == QLatin1String(faces.language);
        });
        if (row != std::end(Table))
            return row;
    }
    return nullptr;
}

Fonts::Faces facesIn = {};

bool wholeTexts = false;

QFont make(const QStringList &families, double points, int style)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(style & Fonts::Bold);
    font.setItalic(style & Fonts::Italic);
    font.setUnderline(style & Fonts::Underline);
    SystemFonts::adjust(font);
    return font;
}

// The layout's font, as substituted, draws every letter it has; the script's face the rest.
QStringList familiesOf(const QString &layoutFont, const QString &scriptFace)
{
    return QStringList{layoutFont} + QFont::substitutes(layoutFont) + QStringList{scriptFace};
}

} // namespace

QFont Fonts::msSansSerif(double points, int style)
{
    if (facesIn.sans.isEmpty() || (style & Names))
        return make({SystemFonts::sansFamily()}, points, style);
    if (wholeTexts)
        return make({facesIn.sans}, points, style);
    return make(familiesOf(SystemFonts::sansFamily(), facesIn.sans), points, style);
}

QFont Fonts::timesNewRoman(double points, int style)
{
    const QString serif = SystemFonts::serifFamily();
    if (facesIn.serif.isEmpty())
        return make({serif}, points, style);
    return make(familiesOf(serif, facesIn.serif), points, style);
}

Fonts::Faces Fonts::facesFor(const QString &language)
{
    const ScriptFaces *row = language.isEmpty() ? nullptr : rowFor(language);
    if (!row)
        return {};
    if (SystemFonts::hasWindowsFaces())
        return {QString::fromLatin1(row->windowsSans), QString::fromLatin1(row->windowsSerif), {}};
    return {QString::fromLatin1(row->linuxSans), QString::fromLatin1(row->linuxSerif),
            QString::fromLatin1(row->debianPackage)};
}

void Fonts::installFor(const QString &language)
{
    SystemFonts::installSubstitutions();
    facesIn = facesFor(language);
    const ScriptFaces *row = language.isEmpty() ? nullptr : rowFor(language);
    wholeTexts = row && row->wholeTexts;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(msSansSerif(8.25));
}
