#pragma once
// "Envio de E-Mails": one HTML message, with attachments, to many
// registrations at once. TSel_Email lists the registrations of the chosen
// kinds and status that have an e-mail address; the form marks rows,
// edits the message in the HTML editor and sends one message per marked
// row through the chosen account.

#include "data/BaseSelecaoCursor.h"
#include "services/mail/EMailTipo.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TfOtr_EditorHtml;
namespace nx::widgets {
class DBGrid;
}

class TSel_Email : public TBaseSelecao {
    Q_OBJECT
public:
    TSel_Email(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    bool FClientes = false, FFuncionarios = false, FVendedores = false, FFornecedores = false, FContabilidade = false,
         FDespachanteAduaneiro = false, FECommerce = false;
    quint8 FStatus = 255; // 1 active, 2 inactive, other: all
    int FFuncao = 0;
    int FDepartamento = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    // One message per marked row; the addresses that failed.
    QStringList Enviar(const TEMailConfig &pConta, const QString &pAssunto, const QString &pHtml,
                       const QStringList &pAnexos);
    // The send of one message (T_EMail.Enviar unless replaced).
    std::function<void(const TEMailConfig &pConta, const TMensagem &pMensagem)> EnviarMensagem;
};

class TfSel_Email : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfSel_Email(QWidget *pParent = nullptr);

    void Pesquisar();
    void Enviar();
    void AdicionarAnexo(const QString &pArquivo);

    TSel_Email *Selecao = nullptr;
    QTabWidget *PgCtrl = nullptr;
    QList<QCheckBox *> CkGrp_Pesquisa;
    QComboBox *CmbBox_Status = nullptr;
    QLineEdit *BtnEd_Funcao = nullptr;
    QLineEdit *BtnEd_Departamento = nullptr;
    QLabel *Lbl_Funcao = nullptr;
    QLabel *Lbl_Departamento = nullptr;
    nx::widgets::DBGrid *Grd_Email = nullptr;
    QLineEdit *BtnEd_EMailDe = nullptr;
    QLabel *Lbl_EMailDe = nullptr;
    QLineEdit *Edt_Assunto = nullptr;
    TfOtr_EditorHtml *EditorHtml = nullptr;
    QPlainTextEdit *Mm_DescricaoCompleta = nullptr;
    QPlainTextEdit *Mm_Anexo = nullptr;
    QPushButton *Btn_Pesquisar = nullptr;
    QPushButton *Btn_Enviar = nullptr;

private:
    void atualizarFuncionarios();
    void descricao(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo);
};
