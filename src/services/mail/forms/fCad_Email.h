#pragma once
// The sending accounts of e-mail: the list of EMAIL rows and the fields of
// the chosen one, with a connection test for SMTP accounts and the
// provider login of OAuth2 accounts. A small screen of its own until the
// registration-form base exists.

#include "platform/widgets/Form.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TCad_Email;

namespace nx::widgets {
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBMemo;
class Edit;
}

class TfCad_Email : public nx::widgets::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_Email(QWidget *parent = nullptr);

    void Novo();
    void Editar();
    void Gravar();
    void Cancelar();
    void Excluir();
    void TestarConexao();
    // The provider's browser login of an OAuth2 account; the tokens go to
    // the record, enciphered.
    void VincularConta();
    // Shows the account of that id.
    void Carregar(int pId);
    void CarregarLista();
    bool EmEdicao() const;

    TCad_Email *FCad_Email = nullptr;
    QListWidget *Lst_Contas = nullptr;
    nx::widgets::DBEdit *DBEd_Codigo = nullptr;
    nx::widgets::DBEdit *DBEd_Nome = nullptr;
    nx::widgets::DBEdit *DBEd_Email = nullptr;
    nx::widgets::DBEdit *DBEd_Servidor = nullptr;
    nx::widgets::DBEdit *DBEd_Porta = nullptr;
    nx::widgets::DBEdit *DBEd_Usuario = nullptr;
    nx::widgets::Edit *Ed_Senha = nullptr;
    nx::widgets::DBCheckBox *DBChk_Autenticacao = nullptr;
    nx::widgets::DBComboBox *DBCmb_TipoAutenticacao = nullptr;
    nx::widgets::DBComboBox *DBCmb_Formato = nullptr;
    nx::widgets::DBComboBox *DBCmb_Prioridade = nullptr;
    nx::widgets::DBComboBox *DBCmb_TipoOAuth = nullptr;
    nx::widgets::DBCheckBox *DBChk_CopiaEmpresa = nullptr;
    nx::widgets::DBEdit *DBEd_Assunto = nullptr;
    nx::widgets::DBMemo *DBMm_Assinatura = nullptr;
    QCheckBox *Chk_SomenteUsuario = nullptr;
    QPushButton *Btn_Novo = nullptr;
    QPushButton *Btn_Editar = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QPushButton *Btn_Excluir = nullptr;
    QPushButton *Btn_Testar = nullptr;
    QPushButton *Btn_Vincular = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void habilitar();
};
