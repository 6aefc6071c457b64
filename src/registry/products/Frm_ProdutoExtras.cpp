#include "registry/products/Frm_ProdutoExtras.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoImagem.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/Cad_ProdutoSerie.h"
#include "registry/products/Cns_ProdutoCustos.h"
#include "registry/products/Cns_UltimasComprasProduto.h"
#include "registry/products/ProdutoComum.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Mensagem.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString L(const char *p) { return QLatin1String(p); }

QPushButton *botao(QWidget *pPai, QLayout *pLayout, const char *pNome, const char *pTexto)
{
    auto *b = new QPushButton(QString::fromUtf8(pTexto), pPai);
    b->setObjectName(QLatin1String(pNome));
    pLayout->addWidget(b);
    return b;
}

} // namespace

// ---------------------------------------------------------------- pictures

TFrm_ProdutoImagens::TFrm_ProdutoImagens(TCad_ProdutoImage *pImagens, QWidget *pPai) : QWidget(pPai), FImagens(pImagens)
{
    setObjectName(QStringLiteral("Frm_ProdutoImagens"));
    auto *layout = new QHBoxLayout(this);
    auto *botoes = new QVBoxLayout;
    Btn_CarregarImagem = botao(this, botoes, "Btn_CarregarImagem", "Carregar Imagem");
    Btn_Principal = botao(this, botoes, "Btn_Principal", "Imagem Principal");
    botoes->addStretch();
    layout->addLayout(botoes);
    Img_Foto = new QLabel(this);
    Img_Foto->setObjectName(QStringLiteral("Img_Foto"));
    Img_Foto->setFixedSize(300, 300);
    Img_Foto->setAlignment(Qt::AlignCenter);
    layout->addWidget(Img_Foto);
    layout->addStretch();
    connect(Btn_CarregarImagem, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                const QString arquivo = QFileDialog::getOpenFileName(
                    this, QStringLiteral("Carregar Imagem"), QString(),
                    QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)"));
                if (!arquivo.isEmpty())
                    CarregarArquivo(arquivo);
            }));
    connect(Btn_Principal, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                if (!FImagens || FImagens->DtSet()->IsEmpty())
                    return;
                TProdutoCampos::GarantirEdicao(FImagens);
                FImagens->Campo(L("PRINCIPAL"))->setAsString(L("S"));
                FImagens->Gravar();
            }));
    FImagens->DtSet()->AfterScroll = [this](nx::db::DataSet *) { AtualizarVisualizacao(); };
}

void TFrm_ProdutoImagens::CarregarArquivo(const QString &pArquivo)
{
    FImagens->Incluir();
    try {
        FImagens->CarregaImagem(pArquivo);
        FImagens->Gravar();
    } catch (...) {
        FImagens->Cancelar();
        throw;
    }
    AtualizarVisualizacao();
}

void TFrm_ProdutoImagens::AtualizarVisualizacao()
{
    QPixmap foto;
    if (FImagens && FImagens->DtSet()->Active() && !FImagens->DtSet()->IsEmpty())
        foto.loadFromData(FImagens->Campo(L("FOTO_BITMAP"))->AsBytes());
    Img_Foto->setPixmap(foto.isNull() ? QPixmap() : foto.scaled(Img_Foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---------------------------------------------------------------- dialogs of the product

TFrm_ProdutoConsultas::TFrm_ProdutoConsultas(std::function<int()> pProdutoId, QWidget *pPai)
    : QWidget(pPai), FProdutoId(std::move(pProdutoId))
{
    setObjectName(QStringLiteral("Frm_ProdutoConsultas"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Btn_HistoricoCustos = botao(this, layout, "Btn_HistoricoCustos", "Histórico de Custos");
    Btn_PrecosCompra = botao(this, layout, "Btn_PrecosCompra", "Preços de Compra");
    Btn_TabelasPreco = botao(this, layout, "Btn_TabelasPreco", "Tabelas de Preço");
    Btn_UltimasCompras = botao(this, layout, "Btn_UltimasCompras", "Últimas Compras");
    Btn_NrosSerie = botao(this, layout, "Btn_NrosSerie", "Números de Série");
    Btn_NovaSerie = botao(this, layout, "Btn_NovaSerie", "Inserir Novo N° Série");
    layout->addStretch();
    connect(Btn_HistoricoCustos, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TfCns_ProdutoCustos dialogo(window());
                dialogo.setProdutoID(ProdutoObrigatorio());
                dialogo.ShowModal();
            }));
    connect(Btn_PrecosCompra, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TfCns_FornecedorPrecoCompra dialogo(window());
                dialogo.FProdutoId = ProdutoObrigatorio();
                dialogo.ShowModal();
            }));
    connect(Btn_TabelasPreco, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TCns_TabelaPrecoProduto::Execute(FProdutoId(), window());
            }));
    connect(Btn_UltimasCompras, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TfCns_UltimasComprasProduto dialogo(window());
                dialogo.setProdutoID(ProdutoObrigatorio());
                dialogo.ShowModal();
            }));
    connect(Btn_NrosSerie, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TfCns_ProdutoNroSeries::Execute(ProdutoObrigatorio(), window());
            }));
    connect(Btn_NovaSerie, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] {
                TfCad_ProdutoSerie dialogo(window());
                dialogo.ShowModal();
            }));
}

int TFrm_ProdutoConsultas::ProdutoObrigatorio() const
{
    const int id = FProdutoId ? FProdutoId() : 0;
    if (id == 0)
        throw TExceptionValidacao(QStringLiteral("Nenhum produto foi selecionado!"));
    return id;
}
