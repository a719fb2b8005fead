// Helpers of the window tests: the program's start-up made once, answers
// given to the modal dialogs the commands open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "demarrage_editeur.h"

// The editor started once for every test, with its windows.
Editeur& editeur();

// Runs `action` on the next modal window that opens (the message dialog,
// a file dialog), as soon as it is shown.
inline void repondreAuDialogue(std::function<void(QWidget*)> action) {
  auto* minuterie = new QTimer(qApp);
  minuterie->setInterval(5);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    minuterie->stop();
    minuterie->deleteLater();
    action(modal);
  });
  minuterie->start();
}

// Clicks the named button of the next modal window.
inline void cliquerDansLeDialogue(const char* bouton, std::string* classe = nullptr,
                                  std::string* texte = nullptr) {
  repondreAuDialogue([=](QWidget* d) {
    if (classe != nullptr) *classe = d->objectName().toStdString();
    (void)texte;
    if (auto* b = d->findChild<QWidget*>(bouton)) QTest::mouseClick(b, Qt::LeftButton);
  });
}
