#pragma once

#include "Registry.h"

#include <QDialog>

#include <array>

class MessageBox;
class ProcessStarter;
class QFrame;
class QLabel;
class QPushButton;

// frmAbout: the About box. Shows the title, the version and an icon, and starts the system
// information tool that the registry names. Created at each opening; OK, Enter, Esc and the close
// box unload it, and it deletes itself.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(Registry &registry, ProcessStarter &processes, MessageBox &messages, QWidget *parent = nullptr);

    QPushButton *cmdOK = nullptr;
    QLabel *picIcon = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    std::array<QFrame *, 2> Line1{}; // the etched separator above the buttons

    // Handlers
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();
    // Reads value `valueName` of key `keyName` below `root` into `keyValue`: text as it is, a
    // 32-bit number in decimal, any other type leaves `keyValue` alone. False, with `keyValue`
    // emptied, when the key or the value cannot be read. A value of size 0 raises a RuntimeError.
    bool GetKeyValue(Registry::Key root, const QString &keyName, const QString &valueName, QString &keyValue);

    // Esc and the close box unload the box, as OK does.
    void reject() override;

private:
    void createControls();

    Registry &m_registry;
    ProcessStarter &m_processes;
    MessageBox &m_messages;
};
