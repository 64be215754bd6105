#pragma once

#include "board_services.h"
#include "child_window.h"
#include "info_services.h"
#include "program_hooks.h"
#include "stone_loader.h"

#include <QMainWindow>
#include <QPointer>

#include <map>

class QAction;
class QMdiArea;
class QMdiSubWindow;

// Everything the frame hands on to the windows it opens.
struct FrameServices {
    ProgramHooks hooks;
    BoardServices board;
    const StoneLoader &stones; // the board's
    InfoServices info;
};

// The main window: a multiple-document frame that holds every other window as a child,
// and whose menu leads to the board, the information screens and the end of the run.
// It alone opens and closes windows.
class MainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFrame(FrameServices services, QWidget *parent = nullptr);
    ~MainFrame() override;

    // Sets the application title and opens the welcome screen, which shows the frame.
    void load();

    // Creates the window unless it exists, and brings it forward; an open one stays as it is.
    ChildWindow *open(ChildKind kind);
    // Destroys the window; what it held is gone.
    void close(ChildKind kind);
    // The open window of that kind, or null.
    ChildWindow *child(ChildKind kind) const;

    QMdiArea *workspace() const { return m_area; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ChildWindow *make(ChildKind kind);
    void showMenuOf(QMdiSubWindow *active);
    // Puts the keyboard on the menu bar's first item, or takes it back, as Alt does.
    void toggleMenuKeyboard();

    FrameServices m_services;
    QMdiArea *m_area;
    QList<QAction *> m_frameMenu;
    std::map<ChildKind, QPointer<ChildWindow>> m_children;
};
