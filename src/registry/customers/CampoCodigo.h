#pragma once
// An id edit of a dialog with the name of the record it points to beside
// it: digits only; the button or F5 runs its lookup and writes a chosen id
// (moving the focus on when the edit had it); leaving the edit shows the
// record's name, or clears edit and label when there is no such record.

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
namespace nx::widgets {
class ButtonEdit;
}

class TCampoCodigo : public QObject {
    Q_OBJECT
public:
    // pConsultar: the lookup (0 when nothing chosen). pDescrever: the text
    // of the label for an id (empty when no such record).
    TCampoCodigo(QWidget *pPai, const QString &pNome, std::function<int()> pConsultar,
                 std::function<QString(int)> pDescrever);

    // The typed id; 0 when empty.
    int Valor() const;
    // Writes the id (0 clears) and refreshes the label.
    void setValor(int pValor);
    void Consultar();
    void Sair();
    void Limpar();

    // The text column pCampo of row pId of pTabela under an optional fixed
    // condition; empty when none.
    static QString Texto(const QString &pTabela, const QString &pCampo, int pId, const QString &pCondicao = {});

    nx::widgets::ButtonEdit *Edit = nullptr;
    QLabel *Label = nullptr;

private:
    std::function<int()> FConsultar;
    std::function<QString(int)> FDescrever;
};
