#include "frmAbout.h"

#include "CommonTexts.h"
#include "FileMatch.h"
#include "MessageBox.h"
#include "ProcessStarter.h"
#include "ProgramVersion.h"
#include "RuntimeError.h"
#include "Twips.h"
#include "Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>

#include <algorithm>

namespace {

// Where the system information tool is found: its program file, or else its folder.
const QString ToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString ToolValue = QStringLiteral("PATH");
const QString ToolFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString ToolFolderValue = QStringLiteral("MSINFO");
const QString ToolProgramFile = QStringLiteral("\\MSINFO32.EXE");

// READ_CONTROL with all six specific key rights (query, set, create sub-key, enumerate, notify,
// create link), the mask the key is opened with.
constexpr quint32 KeyAccessMask = 0x2003F;
constexpr quint32 ValueBufferSize = 1024;

// Closes an open key however GetKeyValue is left, also by the error of a value of size 0.
class KeyCloser
{
public:
    KeyCloser(Registry &registry, const Registry::Key &key) : m_registry(registry), m_key(key) {}
    ~KeyCloser() { m_registry.RegCloseKey(m_key); }
    KeyCloser(const KeyCloser &) = delete;
    KeyCloser &operator=(const KeyCloser &) = delete;

private:
    Registry &m_registry;
    const Registry::Key &m_key;
};

QFrame *line(QWidget *parent, const QString &name, QPoint fromTwips, int toXTwips, int pixelsWide,
             const QColor &colour)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    const int left = Twips::toPixels(fromTwips.x());
    frame->setGeometry(left, Twips::toPixels(fromTwips.y()), Twips::toPixels(toXTwips) - left + 1,
                       pixelsWide);
    Widgets::setColors(frame, QColor(), colour);
    return frame;
}

QLabel *blackLabel(QWidget *parent, const char *name, QStringView caption, const QRect &place)
{
    QLabel *label = Widgets::label(parent, QLatin1String(name), caption, place, parent->font());
    label->setWordWrap(true);
    Widgets::setColors(label, Qt::black);
    return label;
}

} // namespace

static void registerAboutPictures()
{
    Q_INIT_RESOURCE(about);
}

frmAbout::frmAbout(Registry &registry, ProcessStarter &processes, MessageBox &messages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_registry(registry), m_processes(processes), m_messages(messages)
{
    registerAboutPictures();
    setObjectName(QStringLiteral("frmAbout"));
    setFont(Widgets::dialogFont());
    const QRect client = Twips::rect(2340, 1935, 5730, 3555);
    setFixedSize(client.size());
    setGeometry(client);
    createControls();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    Form_Load();
}

void frmAbout::createControls()
{
    // Created in tab order: OK, then System Info; the labels and the picture take no focus.
    cmdOK = new QPushButton(CommonTexts::Ok.toString(), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::rect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QPixmap icon(QStringLiteral(":/about/picIcon.xpm"));
    picIcon->setPixmap(icon);
    picIcon->setGeometry(QRect(Twips::rect(240, 240, 0, 0).topLeft(), icon.size()));

    cmdSysInfo = new QPushButton(CommonTexts::SysInfoButton.toString(), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(Twips::rect(4260, 3075, 1245, 345));
    cmdSysInfo->setAutoDefault(false);
    QWidget::setTabOrder(cmdOK, cmdSysInfo);

    lblDescription = blackLabel(this, "lblDescription", CommonTexts::AboutDescription,
                                Twips::rect(1050, 1125, 3885, 1170));
    lblDisclaimer =
        blackLabel(this, "lblDisclaimer", CommonTexts::AboutDisclaimer, Twips::rect(255, 2625, 3870, 825));
    lblTitle = blackLabel(this, "lblTitle", CommonTexts::ApplicationTitle, Twips::rect(1050, 240, 3885, 480));
    lblVersion =
        blackLabel(this, "lblVersion", CommonTexts::VersionDesignCaption, Twips::rect(1050, 780, 3885, 225));

    // A dark line with a white one below it reads as a groove.
    Line1[1] = line(this, QStringLiteral("Line1(1)"), {90, 2445}, 5654, 1, QColor(0x80, 0x80, 0x80));
    Line1[0] = line(this, QStringLiteral("Line1(0)"), {105, 2460}, 5654, 2, QColor(0xFF, 0xFF, 0xFF));
}

void frmAbout::Form_Load()
{
    setWindowTitle(CommonTexts::AboutCaptionPrefix.toString() + CommonTexts::ApplicationTitle.toString());
    lblVersion->setText(CommonTexts::VersionPrefix.toString() + QString::number(ProgramVersion::Major) +
                        u'.' + QString::number(ProgramVersion::Minor) + u'.' +
                        QString::number(ProgramVersion::Revision));
    lblTitle->setText(CommonTexts::ApplicationTitle.toString());
}

void frmAbout::cmdOK_Click()
{
    // Unloading: nothing of the box survives until the next opening. The deletion waits for the
    // event loop, so the click that got here finishes first.
    hide();
    deleteLater();
}

void frmAbout::reject()
{
    cmdOK_Click();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The first value names the program itself, and is started without looking for the file; the
    // second names its folder, which must hold the program file.
    const auto startTool = [this] {
        QString path;
        if (GetKeyValue(Registry::LocalMachine, ToolKey, ToolValue, path))
            return m_processes.startDetached({path, {}, {}});
        if (!GetKeyValue(Registry::LocalMachine, ToolFolderKey, ToolFolderValue, path))
            return false;
        if (!FileMatch::windowsPatternMatches(path + ToolProgramFile))
            return false;
        return m_processes.startDetached({path + ToolProgramFile, {}, {}});
    };
    try {
        // The tool runs on its own in a normal window; the box stays open and nobody waits for it.
        if (startTool())
            return;
    } catch (const std::exception &) {
        // Every failure ends in the one message below.
    }
    m_messages.show(this, CommonTexts::SysInfoUnavailable.toString());
}

bool frmAbout::GetKeyValue(Registry::Key root, const QString &keyName, const QString &valueName,
                           QString &keyValue)
{
    Registry::Key key = 0;
    const KeyCloser closer(m_registry, key);
    if (m_registry.RegOpenKeyExA(root, keyName.toLocal8Bit(), 0, KeyAccessMask, key) != Registry::Success) {
        keyValue.clear();
        return false;
    }

    QByteArray buffer(ValueBufferSize, '\0');
    quint32 size = ValueBufferSize;
    quint32 type = 0;
    if (m_registry.RegQueryValueExA(key, valueName.toLocal8Bit(), type, buffer.data(), size) !=
        Registry::Success) {
        keyValue.clear();
        return false;
    }

    // The character at the reported size decides whether the data end in a terminator; there is
    // no such character for a size of 0.
    if (size == 0)
        throw RuntimeError("invalid procedure call or argument");
    size = std::min(size, ValueBufferSize);
    const qsizetype kept = buffer.at(size - 1) == '\0' ? size - 1 : size;

    switch (type) {
    case Registry::TypeString:
        // Every kept byte counts, a NUL inside the text too.
        keyValue = QString::fromLocal8Bit(QByteArrayView(buffer.constData(), kept));
        break;
    case Registry::TypeDword:
        keyValue = QString::number(qFromLittleEndian<quint32>(buffer.constData()));
        break;
    default:
        break;
    }
    return true;
}
