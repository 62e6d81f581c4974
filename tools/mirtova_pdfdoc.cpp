// SPDX-License-Identifier: GPL-3.0-or-later
// mirtova_pdfdoc <source.html> <output.pdf> [font-file...]
//
// Lays out the description document with Qt's rich-text engine and writes it as an A4 PDF.
// Runs at build time on the offscreen platform, so it needs no display. The PDF's title is the
// source's <title>. Either document may quote Hungarian captions: the tool refuses to write a
// PDF whose font lacks ő, ű and the other accents, rather than ship a document with empty
// boxes in it.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

const char16_t kAccents[] = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ–−≤≥→∞√πελσΦφ∫";

bool CoversAccents(const QFont& font)
{
    const QFontMetricsF metrics(font);
    for (const char16_t* c = kAccents; *c; ++c) {
        if (!metrics.inFont(QChar(*c)))
            return false;
    }
    return true;
}

// The first of a few common free families that is installed and has every glyph we need.
QString BodyFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const char* family : { "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans" }) {
        const QString name = QString::fromLatin1(family);
        if (installed.contains(name) && CoversAccents(QFont(name)))
            return name;
    }
    return {};
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "mirtova_pdfdoc: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return Fail(
            QStringLiteral("usage: mirtova_pdfdoc <source.html> <output.pdf> [font-file...]"));

    // Fonts named on the command line come first, so a build can pin the typeface.
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (QFontDatabase::addApplicationFont(args[i]) < 0)
            return Fail(QStringLiteral("cannot load font %1").arg(args[i]));
    }

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(args[1]));
    const QString html = QString::fromUtf8(source.readAll());

    const QString family = BodyFamily();
    if (family.isEmpty()) {
        return Fail(QStringLiteral("no installed font covers the Hungarian accents "
                                   "(install fonts-dejavu-core or pass a font file)"));
    }

    QTextDocument document;
    QFont body(family);
    body.setPointSizeF(10.0);
    // No ligatures: "ff" in "Buffon" must stay two letters, or the PDF's text (search,
    // copy, pdftotext) would hold a ligature character instead.
    body.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setHtml(html);
    if (document.isEmpty())
        return Fail(QStringLiteral("%1 holds no text").arg(args[1]));
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty())
        return Fail(QStringLiteral("%1 has no <title>").arg(args[1]));

    QPdfWriter writer(args[2]);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Mirtova"));
    writer.setResolution(300);
    // No margins of the writer's own: printing adds a 2 cm margin around the text.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    // Without a page size of its own the document is paginated to the writer's page and
    // gets page numbers at the foot of each page.
    document.print(&writer);
    if (!QFile::exists(args[2]))
        return Fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
