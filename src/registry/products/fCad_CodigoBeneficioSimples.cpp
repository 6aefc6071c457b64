#include "registry/products/fCad_CodigoBeneficioSimples.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/forms/CamposFormulario.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

const QColor CorPrincipal(255, 236, 179);

constexpr TColunaGrade Colunas[] = {{"CBENEF", "Código", 120}, {"TIPO", "Tipo", 160}, {"PRINCIPAL", "Principal", 80}};

} // namespace

TfCad_CodigoBeneficioSimples::TfCad_CodigoBeneficioSimples(QWidget *pOwner, TCad_CodigoBeneficio *pCadastro)
    : TModalEscurecer(pOwner), FCadastroCBeneficio(pCadastro)
{
    setObjectName(QStringLiteral("fCad_CodigoBeneficioSimples"));
    setWindowTitle(QStringLiteral("Código de Benefício - Simplificado"));
    resize(460, 360);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Atenção: Ao preencher esse registro, o campo código de benefício do cadastro "
                                                "de  produto será ignorado."),
                                 this));
    Grd_Itens = TMontadorCampos::MontarGrade(Colunas, pCadastro->DataSource(), this, QStringLiteral("Grd_Itens"));
    layout->addWidget(Grd_Itens);
    layout->addWidget(new QLabel(QStringLiteral("Pressione \"/\" para alterar o valor dos campos tipo e principal"), this));
    layout->addWidget(new QLabel(QStringLiteral("Pressione \"Delete\" para excluir o registro"), this));
    auto *legenda = new QLabel(QStringLiteral("Principal"), this);
    legenda->setObjectName(QStringLiteral("Shp_Principal"));
    legenda->setAutoFillBackground(true);
    legenda->setStyleSheet(QStringLiteral("background-color: %1;").arg(CorPrincipal.name()));
    layout->addWidget(legenda);
    // Principal codes stand out; the selected cell is bold; text is black.
    Grd_Itens->OnDrawColumnCell = [pCadastro](nx::widgets::DBGrid *g, nx::widgets::CellCanvas &cv, const QRect &r, int col,
                                              nx::widgets::Column &c, int st) {
        auto *modelo = qobject_cast<nx::db::DataSetModel *>(g->model());
        const nx::db::Field *campo = pCadastro->DtSet()->FindField(L("PRINCIPAL"));
        if (modelo && campo && modelo->index(cv.Row, modelo->columnOf(campo)).data().toString() == QStringLiteral("Sim"))
            cv.Brush = CorPrincipal;
        if (g->currentIndex().row() == cv.Row && g->currentIndex().column() == col)
            cv.Font.setBold(true);
        cv.FontColor = Qt::black;
        g->DefaultDrawColumnCell(cv, r, col, c, st);
    };
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    layout->addWidget(Btn_Fechar);
    SetBotoesPadrao(nullptr, Btn_Fechar);
    connect(Btn_Fechar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { done(1); }));
    connect(Grd_Itens, &QAbstractItemView::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                const int coluna = Grd_Itens->currentIndex().column();
                if (coluna >= 1 && coluna < int(std::size(Colunas)))
                    AlternarValor(QLatin1String(Colunas[coluna].Campo));
            }));
    Grd_Itens->OnKeyDown = [this](QObject *, int &pKey, Qt::KeyboardModifiers pShift) {
        if (!Editando)
            return;
        const int coluna = Grd_Itens->currentIndex().column();
        if (pKey == Qt::Key_Slash && (pShift & Qt::KeypadModifier) && coluna >= 1) {
            pKey = 0;
            AlternarValor(QLatin1String(Colunas[coluna].Campo));
        } else if (pKey == Qt::Key_Return || pKey == Qt::Key_Enter) {
            pKey = 0;
            ProximaLinha();
        } else if (pKey == Qt::Key_Delete) {
            pKey = 0;
            ExcluirLinha();
        }
    };
}

void TfCad_CodigoBeneficioSimples::LoadDados(int pId) { FCadastroCBeneficio->LoadFromDB({pId}); }

void TfCad_CodigoBeneficioSimples::AlternarValor(const QString &pCampo)
{
    if (!Editando || FCadastroCBeneficio->DtSet()->IsEmpty())
        return;
    TProdutoCampos::GarantirEdicao(FCadastroCBeneficio);
    nx::db::Field *f = FCadastroCBeneficio->Campo(pCampo);
    if (pCampo == QLatin1String("PRINCIPAL"))
        f->setAsString(f->AsString() == QLatin1String("S") ? L("N") : L("S"));
    else
        f->setAsInteger((f->AsInteger() + 1) % int(TProdutoTextos::BeneficioTipo().size()));
}

void TfCad_CodigoBeneficioSimples::ExcluirLinha()
{
    if (FCadastroCBeneficio->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Não há código de benefício para ser excluído!"));
    FCadastroCBeneficio->Excluir();
}

void TfCad_CodigoBeneficioSimples::ProximaLinha()
{
    TAbsDtSet *d = FCadastroCBeneficio->DtSet();
    if (TProdutoCampos::Editando(FCadastroCBeneficio))
        FCadastroCBeneficio->Gravar();
    if (d->IsEmpty() || d->RecNo() == d->RecordCount())
        FCadastroCBeneficio->Incluir();
    else
        d->Next();
}

void TfCad_CodigoBeneficioSimples::showEvent(QShowEvent *event)
{
    TModalEscurecer::showEvent(event);
    Grd_Itens->setReadOnly(!Editando);
}

void TfCad_CodigoBeneficioSimples::done(int r)
{
    if (TProdutoCampos::Editando(FCadastroCBeneficio))
        FCadastroCBeneficio->Gravar();
    TAbsDtSet *d = FCadastroCBeneficio->DtSet();
    if (Editando && !d->IsEmpty()) {
        d->First();
        FCadastroCBeneficio->Validar(FCadastroCBeneficio->Campo(FCadastroCBeneficio->ChaveFiscal())->AsInteger());
    }
    TModalEscurecer::done(r);
}
