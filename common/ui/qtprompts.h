#pragma once

#include "prompts.h"

class QWidget;

// The real Prompts: modal Qt dialogs over the given parent window.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;

private:
    QWidget* m_parent;
};
