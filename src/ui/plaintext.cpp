#include "ui/plaintext.h"

#include <QTextDocument>

namespace mofu {

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString ButtonText(const QString& text) {
  QString shown = text;
  return shown.replace('&', "&&");
}

QString TipText(const QString& text) {
  // A tip Qt takes for plain is left as it is, so it is laid out as before.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

QString TitleText(const QString& text) {
  QString shown = text;
  return shown.replace("[*]", "[*][*]");
}

}  // namespace mofu
