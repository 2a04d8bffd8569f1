#include "TeacherWindow.h"

#include "LabFeed.h"
#include "QtTranslations.h"
#include "TeacherLanguage.h"
#include "TeacherResultsFolder.h"
#include "TeacherTexts.h"
#include "ToolLocale.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString LanguageKey = QStringLiteral("interface/language");
}

TeacherWindow::TeacherWindow(TeacherServices &services, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), m_services(services),
      m_language(languageOfCode(services.settings.value(LanguageKey).toString())
                     .value_or(languageOfLocale(QLocale::system()))),
      m_tabs(new QTabWidget(this))
{
    // Made here, not among the members: the window's event() looks at it as soon as it is a child.
    m_lab = new LabFeed(teacherResultsFolder(services.settings), services.folderPoll, this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    setCentralWidget(m_tabs);
    // A folder chosen in either tab is the one read at the next start.
    connect(m_lab, &LabFeed::folderChanged, this, [&settings = services.settings](const QString &folder) {
        setTeacherResultsFolder(settings, folder);
    });
    m_tabList = makeTeacherTabs(services, *m_lab, arguments, this);
    for (TeacherTab *tab : m_tabList) {
        m_tabs->addTab(tab, QString());
        for (QMenu *menu : tab->menus())
            menuBar()->addMenu(menu);
        connect(tab, &TeacherTab::documentShown, this,
                [this](const QString &path, const QString &name, bool modified) {
                    m_documentName = name;
                    setWindowFilePath(path);
                    setWindowModified(modified);
                    retitle();
                });
    }
    addLanguageMenu();
    setLanguage(m_language);
    resize(1000, 700);
}

void TeacherWindow::addLanguageMenu()
{
    m_languageMenu = menuBar()->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languageActions = new QActionGroup(this);
    const std::pair<ToolLanguage, const ToolText *> languages[] = {
        {ToolLanguage::Russian, &TeacherTexts::Russian},
        {ToolLanguage::Kazakh, &TeacherTexts::Kazakh},
        {ToolLanguage::English, &TeacherTexts::English},
    };
    for (const auto &[entryLanguage, name] : languages) {
        // A lambda may not capture a structured binding before C++20 (clang 14 refuses it).
        const ToolLanguage language = entryLanguage;
        QAction *action = m_languageMenu->addAction(name->in(language));
        action->setObjectName(QStringLiteral("language_") + languageCode(language));
        action->setCheckable(true);
        action->setData(languageCode(language));
        m_languageActions->addAction(action);
        // Only a choice from the menu is stored. setLanguage() leaves the settings alone, so
        // starting in the system's language does not fix that language for later.
        connect(action, &QAction::triggered, this, [this, language] {
            setLanguage(language);
            m_services.settings.setValue(LanguageKey, languageCode(language));
        });
    }
}

void TeacherWindow::setLanguage(ToolLanguage language)
{
    m_language = language;
    // A translator removes itself from the application when it is deleted.
    m_qtTexts = qtTranslations(localeOf(language));
    if (m_qtTexts)
        QCoreApplication::installTranslator(m_qtTexts.get());
    retitle();
    m_languageMenu->setTitle(TeacherTexts::LanguageMenu.in(language));
    for (QAction *action : m_languageActions->actions())
        action->setChecked(action->data().toString() == languageCode(language));
    for (qsizetype i = 0; i < m_tabList.size(); ++i) {
        m_tabs->setTabText(int(i), m_tabList[i]->title().in(language));
        m_tabList[i]->setLanguage(language);
    }
}

TeacherWindow::~TeacherWindow()
{
    // The tabs read the lab feed until they go: they go before it.
    delete m_tabs;
}

void TeacherWindow::retitle()
{
    // "[*]" is where Qt shows the unsaved mark while the window is modified.
    const QString program = TeacherTexts::WindowTitle.in(m_language);
    setWindowTitle(m_documentName.isEmpty() ? program : m_documentName + u"[*] — "_s + program);
}

bool TeacherWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    // The results folder is read once the window is on the screen, after its first paint (a large
    // one takes every processor a while), or half a second after it is shown where nothing paints
    // it (a window that starts on another desktop).
    if (m_lab && !m_lab->started()) {
        if (event->type() == QEvent::UpdateRequest && isVisible())
            QTimer::singleShot(0, m_lab, &LabFeed::start);
        else if (event->type() == QEvent::Show)
            QTimer::singleShot(500, m_lab, &LabFeed::start);
    }
    return handled;
}

void TeacherWindow::closeEvent(QCloseEvent *event)
{
    for (TeacherTab *tab : m_tabList) {
        if (!tab->mayClose()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
