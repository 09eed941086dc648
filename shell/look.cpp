/*
 * Turns design values into Qt ones: twips into pixels, Colour into QColor from either the palette
 * or RGB bytes, Font into a QFont with fallback families, Picture into a pixmap loaded once from
 * resources, and design strings into QString with ampersand markers stripped.
 */
#include "look.h"

#include <QHash>
#include <QtMath>

namespace shell {

// Fifteen twips per pixel, rounded; e.g. 5430 twips give 362 px.
int px(int twips) { return qRound(twips / 15.0); }

QColor qtColour(Colour c, const QPalette &palette)
{
    // With the high bit set, the low byte picks a palette role; any other value falls back to the
    // Window colour.
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0F: return palette.color(QPalette::Button);
        case 0x12: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Window);
        }
    }
    // The low byte is red, the next green, the third blue; e.g. 0x00FF0000 is pure blue.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont qtFont(const Font &f)
{
    QFont q;
    if (f.face == Face::TimesNewRoman) {
        q.setFamilies({"Liberation Serif", "Times New Roman", "Tinos", "DejaVu Serif"});
        q.setStyleHint(QFont::Serif);
    } else {
        q.setFamilies({"Liberation Sans", "Arial", "Arimo", "DejaVu Sans"});
        q.setStyleHint(QFont::SansSerif);
    }
    // Points become pixels at 96 per 72; e.g. 12 pt gives 16 px.
    q.setPixelSize(qRound(f.size * 96.0 / 72.0));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

static const char *resourceOf(Picture p)
{
    switch (p) {
    case Picture::CompanyIcon: return ":/assets/company_icon.png";
    case Picture::Go: return ":/assets/go.png";
    case Picture::VozoruzLogo: return ":/assets/vozoruz_logo.png";
    case Picture::WarningIcon: return ":/assets/warning_icon.png";
    case Picture::ABDiagram: return ":/assets/ab_nonrepairable.png";
    case Picture::SidewallDiagram: return ":/assets/sidewall_injury.png";
    case Picture::UnitsDiagram: return ":/assets/units_usage.png";
    }
    return "";
}

QPixmap pixmap(Picture p)
{
    // Each picture is loaded on its first request and the same pixmap is returned afterwards.
    static QHash<int, QPixmap> cache;
    auto it = cache.find(int(p));
    if (it == cache.end()) it = cache.insert(int(p), QPixmap(QString::fromLatin1(resourceOf(p))));
    return *it;
}

QIcon companyIcon()
{
    static const QIcon icon(QStringLiteral(":/assets/company_icon.png"));
    return icon;
}

QString fromDesign(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString labelText(const std::string &caption)
{
    QString out;
    const QString in = fromDesign(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        // An ampersand is dropped and the next character kept, so "&&" gives "&"; a trailing lone
        // ampersand stays.
        if (in[i] == u'&' && i + 1 < in.size()) ++i;
        out += in[i];
    }
    return out;
}

} // namespace shell
