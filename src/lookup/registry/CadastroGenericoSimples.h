#pragma once
// A new record of any business object from one typed text: the dialog asks
// for the field pCampo, presets other fields from the two parallel lists,
// saves and returns the new record's ID (0 when cancelled or without the
// "new" permission of the module). The standard observations (table
// OBSERVACAO) are the usual client.

#include "common/TipoComum.h"
#include "data/BaseSistema.h"
#include "lookup/registry/LayoutRegistro.h"
#include "ui/dialogs/ModalEscurecer.h"
#include "ui/touch/ModalFullScreenFMX.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace nx::widgets {
class Edit;
}

// Creates the business object of a registration, owned by the dialog.
using TBaseClass = std::function<TBaseSistema *(QObject *pOwner)>;

template <typename T>
TBaseClass ClasseBase()
{
    return [](QObject *pOwner) -> TBaseSistema * { return make<T>(pOwner); };
}

// The new record both forms edit: made from the class, presets applied,
// saved with the typed text, or cancelled after the standard question.
class TRegistroGenericoSimples {
public:
    void Criar(QObject *pDono, const TBaseClass &pClass, const QString &pCampo, const QStringList &pValoresPadrao,
               const QStringList &pValoresPadraoConteudo);
    QString Texto() const;
    void Gravar(const QString &pTexto);
    // True when the user confirmed and the record was cancelled.
    bool Cancelar();
    int ID() const;
    TBaseSistema *Cadastro() const { return FCadastro; }

private:
    QPointer<TBaseSistema> FCadastro;
    QString FCampo;
};

class TfCad_CadastroGenericoSimples : public TModal {
    Q_OBJECT
public:
    TfCad_CadastroGenericoSimples(QWidget *pOwner, TBaseClass pClass, const QString &pCampo,
                                  const QStringList &pValoresPadrao, const QStringList &pValoresPadraoConteudo);

    // Under the new touch point-of-sale layout the touch form answers.
    static int Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo, const TSysModulo &pModulo,
                       const QStringList &pValoresPadrao = {}, const QStringList &pValoresPadraoConteudo = {});

    TBaseSistema *Cadastro() const { return FRegistro.Cadastro(); }
    int ID() const { return FRegistro.ID(); }
    void Btn_GravarClick();
    void Btn_CancelarClick();

    nx::widgets::Edit *DBEd_Descricao = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

private:
    TRegistroGenericoSimples FRegistro;
};

class TfCad_CadastroGenericoSimplesFMX : public TModalTecladoTouchRetratilFMX {
    Q_OBJECT
public:
    TfCad_CadastroGenericoSimplesFMX(QWidget *pOwner, TBaseClass pClass, const QString &pTitulo, const QString &pCampo,
                                     const QStringList &pValoresPadrao, const QStringList &pValoresPadraoConteudo);

    TBaseSistema *Cadastro() const { return FRegistro.Cadastro(); }
    int ID() const { return FRegistro.ID(); }
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

    QLineEdit *Ed_Valor = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    QWidget *GetEditorCard() const override { return FMoldura.Cartao; }
    QWidget *GetTecladoContainer() const override { return FMoldura.Conteudo; }

private:
    TRegistroGenericoSimples FRegistro;
    TMolduraTouch FMoldura;
};

class T_CadastroGenericoSimplesFMX {
public:
    T_CadastroGenericoSimplesFMX() = delete;
    static int Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo, const TSysModulo &pModulo,
                       const QStringList &pValoresPadrao = {}, const QStringList &pValoresPadraoConteudo = {});
};

class TCad_Observacao : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;
    // The lines of the text that hold more than blanks, joined with CR LF.
    static QString SemLinhasVazias(const QString &pTexto);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
