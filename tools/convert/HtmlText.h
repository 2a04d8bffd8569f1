#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The text that a browser shows for a GIFT "[html]" text.
struct PlainText
{
    QString text;
    QStringList unknownReferences; // "&name;" references that HTML does not know, kept as typed
};

// Tags dropped (a line break or a block such as a paragraph, a list item or a table cell becomes a
// blank, so no two words are glued), comments dropped, runs of blanks made one, and every character
// reference of HTML read: the named ones (&laquo; &mdash; &hellip; ...) and &#N; &#xN;.
PlainText plainFromHtml(QStringView html);
