// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_pages.h"

#include "page_texts.h"

#include <QString>

namespace {

// Makes text fit both between tags and inside a quoted attribute: the five characters that could
// end an element or a quote become entities, and every other character is copied as it is. The
// reserve adds an eighth for the longer entities and is only a hint.
QString escaped(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The game's look: grass, a wooden frame and straw-coloured rows.
const char StyleSheet[] = R"css(
*{box-sizing:border-box}
body{margin:0;min-height:100vh;font-family:"DejaVu Sans",Verdana,Arial,sans-serif;color:#3a2410;
background:linear-gradient(#8fd16a,#5fae45) fixed}
main{max-width:40rem;margin:0 auto;padding:1rem 0.75rem 2rem}
header{text-align:center}
header img{width:183px;max-width:60%;height:auto}
h1{margin:0.5rem 0 1rem;font-size:1.5rem;color:#fff;text-shadow:0 2px 0 #4a2a10}
nav{display:flex;justify-content:center;gap:1rem;margin-bottom:1rem}
nav a,.links a{color:#3a2410;background:#ffe15a;border:2px solid #6e4420;border-radius:0.6rem;
padding:0.4rem 0.9rem;text-decoration:none;font-weight:bold}
nav a:hover,.links a:hover{background:#ffd43b}
.frame{background:linear-gradient(#c98a4b,#8a5528 50%,#6e4420);border:2px solid #4a2a10;border-radius:0.8rem;padding:0.5rem}
table{width:100%;border-collapse:collapse;background:#f6e6b8;border-radius:0.4rem;overflow:hidden}
th{background:#6e4420;color:#f9e7a8;text-align:left;padding:0.45rem 0.5rem;font-size:0.9rem}
td{padding:0.4rem 0.5rem;border-top:1px solid #d9b25a}
tr:nth-child(even) td{background:#ecd59c}
td.name{overflow-wrap:anywhere;word-break:break-word}
td.num,th.num{text-align:right;white-space:nowrap}
td.date{white-space:nowrap;font-size:0.85rem}
tr.first td{font-weight:bold;background:#ffe15a}
p.note{background:#f6e6b8;border-radius:0.4rem;padding:1rem;margin:0}
.links{display:flex;flex-direction:column;gap:0.8rem;align-items:center;margin-top:1rem}
@media (max-width:30rem){th.date,td.date{display:none}h1{font-size:1.25rem}}
)css";

// pictureBase goes in front of favicon.svg as it stands, so it must end in a slash or be empty.
// The list pages pass "../", the home page nothing and the not-found page "/". The title is
// escaped here, but body and languageCode go in unchanged. All five are filled in one arg() pass,
// so a "%1" inside the body is not replaced again.
QString page(const char *languageCode, const QString &title, const QString &pictureBase, const QString &body) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<title>%2</title>\n<link rel=\"icon\" href=\"%3favicon.svg\" type=\"image/svg+xml\">\n"
                          "<style>%4</style>\n</head>\n<body>\n<main>\n%5</main>\n</body>\n</html>\n")
        .arg(QLatin1String(languageCode), escaped(title), pictureBase, QLatin1String(StyleSheet), body);
}

// Any language other than English gets the Serbian texts.
const PageTexts::Texts &textsFor(ScorePages::Language language) {
    return language == ScorePages::Language::English ? PageTexts::English : PageTexts::Serbian;
}

// The list pages live one folder down: their links climb back up, so the
// site also works below a path of a larger web server.
QString listHeader(ScorePages::Language language) {
    const PageTexts::Texts &texts = textsFor(language);
    // Each list page links to the other language's list and marks that link with the other
    // language's code, so the link text is read in its own language.
    const bool english = language == ScorePages::Language::English;
    return QStringLiteral(
               "<header><img src=\"../%1\" alt=\"Zandrel Redid\" width=\"183\" height=\"127\">"
               "<h1>%2</h1></header>\n<nav><a href=\"../\">%3</a><a href=\"../%4\" lang=\"%5\">%6</a></nav>\n")
        .arg(english ? QStringLiteral("title-eng.svg") : QStringLiteral("title-srp.svg"),
             escaped(QString::fromUtf8(texts.heading)), escaped(QString::fromUtf8(texts.home)),
             english ? QStringLiteral("mirbek/highscores.asp") : QStringLiteral("zandrel/highscores.asp"),
             english ? QStringLiteral("sr-Latn") : QStringLiteral("en"),
             escaped(QString::fromUtf8(texts.otherLanguage)));
}

// A message shown where the table would be, in the same wooden frame.
QString note(const char *text) {
    return QStringLiteral("<div class=\"frame\"><p class=\"note\">%1</p></div>\n")
        .arg(escaped(QString::fromUtf8(text)));
}

} // namespace

// Places are counted here from 1 in the order the rows arrive, not read from the rows, so the
// caller must pass them best first. Only the first row gets the highlighted style. Only the first
// ten characters of submittedAt are shown, and the style sheet hides that column on narrow
// screens.
QByteArray ScorePages::highScores(const QList<ListedScore> &rows, Language language) {
    const PageTexts::Texts &texts = textsFor(language);
    QString body = listHeader(language);
    if (rows.isEmpty()) {
        // An empty list shows a note rather than a table with a header and no rows.
        body += note(texts.empty);
    } else {
        body += QStringLiteral("<div class=\"frame\"><table>\n<thead><tr><th class=\"num\">%1</th><th>%2</th>"
                               "<th class=\"num\">%3</th><th class=\"date\">%4</th></tr></thead>\n<tbody>\n")
                    .arg(escaped(QString::fromUtf8(texts.place)), escaped(QString::fromUtf8(texts.name)),
                         escaped(QString::fromUtf8(texts.score)), escaped(QString::fromUtf8(texts.date)));
        int place = 0;
        for (const ListedScore &row : rows) {
            ++place;
            // Concatenated, not filled in with arg(): a name may hold "%1".
            body += (place == 1 ? QStringLiteral("<tr class=\"first\">") : QStringLiteral("<tr>")) +
                    QStringLiteral("<td class=\"num\">") + QString::number(place) +
                    QStringLiteral(".</td><td class=\"name\">") + escaped(row.name) +
                    QStringLiteral("</td><td class=\"num\">") + QString::number(row.score) +
                    QStringLiteral("</td><td class=\"date\">") + escaped(row.submittedAt.left(10)) +
                    QStringLiteral("</td></tr>\n");
        }
        body += QStringLiteral("</tbody>\n</table></div>\n");
    }
    // The page is built as a QString and encoded to UTF-8 once, matching the charset it declares.
    return page(texts.languageCode, QString::fromUtf8(texts.title), QStringLiteral("../"), body).toUtf8();
}

// Keeps the list page's header, so a visitor can still switch language or go home while the
// database is down.
QByteArray ScorePages::unavailable(Language language) {
    const PageTexts::Texts &texts = textsFor(language);
    return page(texts.languageCode, QString::fromUtf8(texts.title), QStringLiteral("../"),
                listHeader(language) + note(texts.unavailable))
        .toUtf8();
}

// This page sits at the top of the site, so its picture and links have no "../" in front, unlike
// the list pages. It always shows the English title picture.
QByteArray ScorePages::home() {
    const QString body =
        QStringLiteral("<header><img src=\"title-eng.svg\" alt=\"Zandrel Redid\" width=\"183\" height=\"127\">"
                       "<h1>%1</h1></header>\n<div class=\"frame\"><p class=\"note\">%2</p></div>\n"
                       "<div class=\"links\"><a href=\"zandrel/highscores.asp\" lang=\"en\">%3</a>"
                       "<a href=\"mirbek/highscores.asp\" lang=\"sr-Latn\">%4</a></div>\n")
            .arg(escaped(QString::fromUtf8(PageTexts::HomeTitle)), escaped(QString::fromUtf8(PageTexts::HomeIntro)),
                 escaped(QString::fromUtf8(PageTexts::HomeEnglishLink)),
                 escaped(QString::fromUtf8(PageTexts::HomeSerbianLink)));
    return page("en", QString::fromUtf8(PageTexts::HomeTitle), QString(), body).toUtf8();
}

// This page answers an unknown path at any depth, where a relative link could point anywhere. Its
// favicon base and home link therefore start from the site root.
QByteArray ScorePages::notFound() {
    const QString body = QStringLiteral("<header><h1>%1</h1></header>\n<div class=\"frame\"><p class=\"note\">%2 "
                                        "<a href=\"/\">Zandrel Redid</a></p></div>\n")
                             .arg(escaped(QString::fromUtf8(PageTexts::NotFoundTitle)),
                                  escaped(QString::fromUtf8(PageTexts::NotFoundText)));
    return page("en", QString::fromUtf8(PageTexts::NotFoundTitle), QStringLiteral("/"), body).toUtf8();
}
