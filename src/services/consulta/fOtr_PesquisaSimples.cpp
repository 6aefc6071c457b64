#include "services/consulta/fOtr_PesquisaSimples.h"

#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "ui/ExcecaoAplicacao.h"
#include "util/PF_String.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

TfOtr_PesquisaSimples::TfOtr_PesquisaSimples(TPesquisaDef pDef, QWidget *pOwner) : TModal(pOwner), FDef(std::move(pDef))
{
    setObjectName(QStringLiteral("fOtr_PesquisaSimples"));
    setWindowTitle(FDef.Caption + QStringLiteral(" [ESC] para sair"));
    auto *layout = new QVBoxLayout(this);
    Ed_Filtro = new QLineEdit(this);
    Ed_Filtro->setObjectName(QStringLiteral("Ed_Filtro"));
    Ed_Filtro->setPlaceholderText(QStringLiteral("Pesquisar"));
    layout->addWidget(Ed_Filtro);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    layout->addWidget(Grid, 1);
    connect(Ed_Filtro, &QLineEdit::textChanged, this, [this](const QString &t) { filtrar(t); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { escolher(); });
    int largura = 40;
    for (const TPesquisaColuna &c : FDef.Colunas)
        largura += c.Largura;
    resize(qMin(largura, 1200), 480);
    carregar();
}

void TfOtr_PesquisaSimples::carregar()
{
    Grid->setColumnCount(int(FDef.Colunas.size()));
    QStringList titulos;
    for (int i = 0; i < FDef.Colunas.size(); ++i) {
        titulos << FDef.Colunas[i].Titulo;
        Grid->setColumnWidth(i, FDef.Colunas[i].Largura);
    }
    Grid->setHorizontalHeaderLabels(titulos);
    std::unique_ptr<TAbsTransaction> tr(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsTransactionGuard guarda(*tr);
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    q->SQL().setText(FDef.SQL());
    for (auto it = FDef.Condicao.Valores.cbegin(); it != FDef.Condicao.Valores.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->Open();
    const bool destacar = FDef.DestacarEmailGoogle && q->FieldIndex(QStringLiteral("GOOGLE")) >= 0;
    for (; !q->Eof(); q->Next()) {
        const int linha = Grid->rowCount();
        Grid->insertRow(linha);
        const bool google = destacar && q->FieldByName(QStringLiteral("GOOGLE")).AsString() == QLatin1String("S");
        for (int c = 0; c < FDef.Colunas.size(); ++c) {
            auto *item = new QTableWidgetItem(q->FieldByName(FDef.Colunas[c].Campo).AsString());
            item->setForeground(Qt::black);
            if (google)
                item->setBackground(QColor(192, 220, 192));
            Grid->setItem(linha, c, item);
        }
        const TAbsField resultado = q->FieldByName(FDef.CampoResultado);
        FResultados << (resultado.IsNull() ? QVariant() : resultado.AsVariant());
    }
    q->Close();
    guarda.Commit();
    if (Grid->rowCount() > 0)
        Grid->selectRow(0);
}

void TfOtr_PesquisaSimples::filtrar(const QString &pTexto)
{
    const QString procurado = TPF_String::SemAcento(pTexto.trimmed()).toUpper();
    for (int l = 0; l < Grid->rowCount(); ++l) {
        bool mostrar = procurado.isEmpty();
        for (int c = 0; !mostrar && c < Grid->columnCount(); ++c)
            mostrar = TPF_String::SemAcento(Grid->item(l, c)->text()).toUpper().contains(procurado);
        Grid->setRowHidden(l, !mostrar);
    }
    // The current row is always one the user sees.
    if (Grid->currentRow() >= 0 && !Grid->isRowHidden(Grid->currentRow()))
        return;
    for (int l = 0; l < Grid->rowCount(); ++l)
        if (!Grid->isRowHidden(l)) {
            Grid->selectRow(l);
            return;
        }
}

void TfOtr_PesquisaSimples::escolher()
{
    const int linha = Grid->currentRow();
    if (linha < 0 || Grid->isRowHidden(linha))
        return;
    FEscolhido = FResultados.value(linha);
    accept();
}

void TfOtr_PesquisaSimples::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        escolher();
        return;
    }
    if (event->key() == Qt::Key_Down && Ed_Filtro->hasFocus()) {
        Grid->setFocus();
        return;
    }
    TModal::keyPressEvent(event);
}

QVariant TfOtr_PesquisaSimples::Executar()
{
    FEscolhido = QVariant();
    return ShowModal() == QDialog::Accepted ? FEscolhido : QVariant();
}
