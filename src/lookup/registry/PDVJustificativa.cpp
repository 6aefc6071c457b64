#include "lookup/registry/PDVJustificativa.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/MemoLookup.h"
#include "data/PF_DataBase.h"
#include "lookup/registry/LayoutRegistro.h"
#include "lookup/registry/CadastroGenericoSimples.h"
#include "shell/PF_ControleUsuario.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/touch/NolvexTouchComboBox.h"
#include "ui/touch/PF_InterfaceFMX.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------- shared rules

TObservacaoTipo TJustificativaPDV::TipoObservacao(int pTipo, const QString &pErro)
{
    switch (pTipo) {
    case TJstTp_CancelamentoPedido: return ObsTp_PedidoVendaCancelado;
    case TJstTp_ExclusaoItem: return ObsTp_PedidoVendaItemExcluido;
    default: throw TExceptionErroInterno(pErro);
    }
}

QString TJustificativaPDV::Caption(TJustificativaTipo pTipo, bool pAcentos)
{
    if (pTipo == TJstTp_CancelamentoPedido)
        return QStringLiteral("Justificativa de Cancelamento");
    return pAcentos ? QStringLiteral("Justificativa de Exclusão de Item") : QStringLiteral("Justificativa de Exclusao de Item");
}

QStringList TJustificativaPDV::Entradas(TObservacaoTipo pTipo)
{
    TSQLFiltro filtro;
    TPF_DataBase::Filtro(filtro, QStringLiteral("TIPO = ") + filtro.Parametro(int(pTipo)));
    QStringList textos = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("OBSERVACAO"),
                                                         QStringLiteral("(ID||' - '||DESCRICAO)"), filtro);
    textos.removeIf([](const QString &t) { return t.trimmed().isEmpty(); });
    std::stable_sort(textos.begin(), textos.end(),
                     [](const QString &a, const QString &b) { return a.toUpper() < b.toUpper(); });
    for (QString &t : textos) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        if (t.size() > 60)
            t = t.left(60) + QStringLiteral("...");
    }
    return textos;
}

int TJustificativaPDV::IdDaEntrada(const QString &pEntrada)
{
    bool ok = false;
    const int id = pEntrada.section(u'-', 0, 0).trimmed().toInt(&ok);
    return ok ? id : 0;
}

void TJustificativaPDV::Validar(TJustificativaTipo pTipo, const QString &pJustificativa)
{
    if (pTipo != TJstTp_CancelamentoPedido)
        return;
    const qsizetype n = pJustificativa.trimmed().size();
    if (n < 15)
        throw TExceptionValidacao(QStringLiteral("Digite uma justificativa de pelo menos 15 caracteres!"));
    if (n >= 300)
        throw TExceptionValidacao(QStringLiteral("Digite uma justificativa que 300 caracteres!"));
}

int TJustificativaPDV::NovaObservacao(TObservacaoTipo pTipo, const QString &pCaption)
{
    return TfCad_CadastroGenericoSimples::Execute(ClasseBase<TCad_Observacao>(), pCaption, QStringLiteral("DESCRICAO"),
                                                  TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Observacao")),
                                                  {QStringLiteral("TIPO")}, {QString::number(int(pTipo))});
}

namespace {

// The memo's text, its label, and the buttons.
void montarTexto(QWidget *pPai, QVBoxLayout *pColuna, QPlainTextEdit *&pMemo, TObservacaoTipo pTipo)
{
    pColuna->addWidget(new QLabel(QStringLiteral("Justificativa"), pPai));
    pMemo = new QPlainTextEdit(pPai);
    pMemo->setObjectName(QStringLiteral("Mm_Justificativa"));
    pColuna->addWidget(pMemo, 1);
    new TMemoLookup(pMemo, pTipo);
}

} // namespace

// ---------------------------------------------------------------- classic

TfCad_PDVJustificativaCancelamento::TfCad_PDVJustificativaCancelamento(QWidget *pOwner, TJustificativaTipo pTipo)
    : TModal(pOwner), FTipo(pTipo),
      FTipoObservacao(TJustificativaPDV::TipoObservacao(pTipo, QStringLiteral("Tipo de cancelamento não especificado")))
{
    setObjectName(QStringLiteral("fCad_PDVJustificativaCancelamento"));
    setWindowTitle(TJustificativaPDV::Caption(pTipo, true) + QStringLiteral(" [MENU FISCAL INACESSÍVEL NESTA TELA]"));
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(new QLabel(QStringLiteral("Classificação"), this));
    CmbBox_Observacao = new QComboBox(this);
    CmbBox_Observacao->setObjectName(QStringLiteral("CmbBox_Observacao"));
    CmbBox_Observacao->installEventFilter(this);
    coluna->addWidget(CmbBox_Observacao);
    montarTexto(this, coluna, Mm_Justificativa, FTipoObservacao);
    coluna->addLayout(BotoesGravarCancelar(this, Btn_Gravar, Btn_Cancelar));
    SetBotoesPadrao(Btn_Gravar, Btn_Cancelar);
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { done(2); });
    connect(CmbBox_Observacao, &QComboBox::activated, this,
            TExcecaoAplicacao::Protegido(this, [this] { EscolhaEspecial(); }));
    resize(560, 360);
    TPF_Interface::SetupInterface(this);
    CarregarLista(0);
}

void TfCad_PDVJustificativaCancelamento::CarregarLista(int pId)
{
    const QSignalBlocker bloqueio(CmbBox_Observacao);
    CmbBox_Observacao->clear();
    CmbBox_Observacao->addItems(TJustificativaPDV::Entradas(FTipoObservacao));
    CmbBox_Observacao->addItem(TJustificativaPDV::IncluirNovo);
    CmbBox_Observacao->addItem(TJustificativaPDV::AtualizarLista);
    int escolhido = -1;
    for (int i = 0; pId > 0 && i < CmbBox_Observacao->count() - 2; ++i)
        if (TJustificativaPDV::IdDaEntrada(CmbBox_Observacao->itemText(i)) == pId)
            escolhido = i;
    CmbBox_Observacao->setCurrentIndex(escolhido);
}

void TfCad_PDVJustificativaCancelamento::EscolhaEspecial()
{
    const QString t = CmbBox_Observacao->currentText();
    if (t == TJustificativaPDV::IncluirNovo)
        CarregarLista(TJustificativaPDV::NovaObservacao(FTipoObservacao, QStringLiteral("Cadastro de Classificaçao")));
    else if (t == TJustificativaPDV::AtualizarLista)
        CarregarLista(0);
    CmbBox_Observacao->setFocus();
}

bool TfCad_PDVJustificativaCancelamento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CmbBox_Observacao && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_F5) {
            CmbBox_Observacao->setCurrentIndex(CmbBox_Observacao->count() - 2);
            TExcecaoAplicacao::Protegido(this, [this] { EscolhaEspecial(); })();
            return true;
        }
        if (tecla == Qt::Key_Delete) {
            CmbBox_Observacao->setCurrentIndex(-1);
            return true;
        }
    }
    return TModal::eventFilter(watched, event);
}

void TfCad_PDVJustificativaCancelamento::Btn_GravarClick()
{
    const QString texto = Mm_Justificativa->toPlainText();
    TJustificativaPDV::Validar(FTipo, texto);
    IdObservacao = 0;
    if (const int id = TJustificativaPDV::IdDaEntrada(CmbBox_Observacao->currentText()); id > 0) {
        TSQLFiltro filtro;
        TPF_DataBase::Filtro(filtro, QStringLiteral("ID = ") + filtro.Parametro(id));
        const QStringList achados = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("OBSERVACAO"), QStringLiteral("ID"), filtro);
        IdObservacao = achados.isEmpty() ? 0 : achados.first().toInt();
    }
    Justificativa = texto;
    done(1);
}

// ---------------------------------------------------------------- touch

TfCad_PDVJustificativaCancelamentoFMX::TfCad_PDVJustificativaCancelamentoFMX(QWidget *pOwner, TJustificativaTipo pTipo)
    : TModalTecladoTouchRetratilFMX(pOwner), FTipo(pTipo),
      FTipoObservacao(TJustificativaPDV::TipoObservacao(pTipo, QStringLiteral("Tipo de cancelamento nao especificado")))
{
    setObjectName(QStringLiteral("fCad_PDVJustificativaCancelamentoFMX"));
    const QString caption = TJustificativaPDV::Caption(pTipo, false);
    setWindowTitle(caption);
    FMoldura = MolduraTouch(this, caption, QStringLiteral("Observacao e justificativa do PDV"),
                            QStringLiteral("JUSTIFICATIVA PDV"));
    QWidget *cartao = FMoldura.Cartao;
    QVBoxLayout *editor = FMoldura.Editor;
    editor->addWidget(new QLabel(QStringLiteral("Observacao padrao"), cartao));
    CmbBox_Observacao = new TNolvexTouchComboBox(cartao);
    CmbBox_Observacao->setObjectName(QStringLiteral("CmbBox_Observacao"));
    editor->addWidget(CmbBox_Observacao);
    montarTexto(cartao, editor, Mm_Justificativa, FTipoObservacao);
    FMoldura.Coluna->addLayout(BotoesGravarCancelar(FMoldura.Pai, Btn_Gravar, Btn_Cancelar, QStringLiteral("Gravar"), QStringLiteral("Cancelar")));
    connect(Btn_Gravar, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { Btn_GravarClick(); }));
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { FecharComAnimacao(2); });
    CmbBox_Observacao->OnTextChanged = [this](QObject *) {
        if (!FCarregando)
            TExcecaoAplicacao::Protegido(this, [this] { EscolhaEspecial(); })();
    };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    CarregarLista(0);
    Loaded();
    Mm_Justificativa->setFocus();
}

void TfCad_PDVJustificativaCancelamentoFMX::CarregarLista(int pId)
{
    FCarregando = true;
    CmbBox_Observacao->Clear();
    bool achou = false;
    for (const QString &e : TJustificativaPDV::Entradas(FTipoObservacao)) {
        const int valor = TJustificativaPDV::IdDaEntrada(e);
        CmbBox_Observacao->Add({valor, e});
        achou = achou || (pId > 0 && valor == pId);
    }
    CmbBox_Observacao->Add({TJustificativaPDV::ValorIncluirNovo, TJustificativaPDV::IncluirNovo});
    CmbBox_Observacao->Add({TJustificativaPDV::ValorAtualizarLista, TJustificativaPDV::AtualizarLista});
    if (achou)
        CmbBox_Observacao->SetItemIndex(pId);
    FCarregando = false;
}

void TfCad_PDVJustificativaCancelamentoFMX::EscolhaEspecial()
{
    const int valor = CmbBox_Observacao->ItemIndex();
    if (valor == TJustificativaPDV::ValorIncluirNovo)
        CarregarLista(TJustificativaPDV::NovaObservacao(FTipoObservacao, QStringLiteral("Cadastro de Classificacao")));
    else if (valor == TJustificativaPDV::ValorAtualizarLista)
        CarregarLista(0);
}

void TfCad_PDVJustificativaCancelamentoFMX::Btn_GravarClick()
{
    const QString texto = Mm_Justificativa->toPlainText();
    TJustificativaPDV::Validar(FTipo, texto);
    IdObservacao = qMax(0, CmbBox_Observacao->ItemIndex());
    Justificativa = texto;
    FecharComAnimacao(1);
}

// ---------------------------------------------------------------- entry point

bool T_PDVCancelamento::Execute(int &pIdObservacao, QString &pJustificativa, TJustificativaTipo pTipo)
{
    int id = 0;
    QString texto;
    bool gravou = false;
    if (DadosGerais->SistemaTouchNew()) {
        TfCad_PDVJustificativaCancelamentoFMX f(nullptr, pTipo);
        gravou = f.ShowModal() == 1;
        id = f.IdObservacao;
        texto = f.Justificativa;
    } else {
        TfCad_PDVJustificativaCancelamento f(nullptr, pTipo);
        gravou = f.ShowModal() == 1;
        id = f.IdObservacao;
        texto = f.Justificativa;
    }
    if (!gravou)
        return false;
    pIdObservacao = id;
    pJustificativa = texto;
    return true;
}
