#pragma once

#include "child_window.h"

class LinkLabel;
class LinkOpener;

// General information: the program is free, where more of the maker's software is (a
// link), who made it and how to reach them.
class frmhelp : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmhelp(LinkOpener &links, QWidget *parent = nullptr);

    void load() override;
    QList<QAction *> menuActions() const override { return {mnuExit}; }

private:
    LinkOpener &m_links;
    LinkLabel *lblLink;
    QAction *mnuExit;
};
