#pragma once

#include <QString>
#include <QStringView>

// The text that a browser shows for a GIFT "[html]" question: tags dropped (a line break or a
// paragraph becomes a blank), runs of blanks made one, and the character references &amp; &lt;
// &gt; &quot; &apos; &nbsp; &#N; &#xN; read.
QString plainFromHtml(QStringView html);
