#pragma once
// A new record of any business object from one typed text: the dialog asks
// for the field pCampo, presets other fields from the two parallel lists,
// saves and returns the new record's ID (0 when cancelled or without the
// "new" permission of the module). The standard observations (table
// OBSERVACAO) are the usual client.

#include "common/TipoComum.h"
#include "data/BaseSistema.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>
#include <QStringList>

#include <functional>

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

class TfCad_CadastroGenericoSimples : public TModal {
    Q_OBJECT
public:
    TfCad_CadastroGenericoSimples(QWidget *pOwner, TBaseClass pClass, const QString &pCampo,
                                  const QStringList &pValoresPadrao, const QStringList &pValoresPadraoConteudo);

    static int Execute(TBaseClass pClass, const QString &pTitulo, const QString &pCampo, const TSysModulo &pModulo,
                       const QStringList &pValoresPadrao = {}, const QStringList &pValoresPadraoConteudo = {});

    TBaseSistema *Cadastro() const { return FCadastro; }
    void Btn_GravarClick();
    void Btn_CancelarClick();

    nx::widgets::Edit *DBEd_Descricao = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

private:
    QPointer<TBaseSistema> FCadastro;
    QString FCampo;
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
