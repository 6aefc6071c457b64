#include "ui/grids/DBGridExportNolvex.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Win1252.h"
#include "platform/widgets/Control.h"
#include "util/PF_Planilha.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSaveFile>

namespace {

bool exportavel(const nx::db::Field *f)
{
    return f && f->DataType() != nx::db::ftUnknown && f->DataType() != nx::db::ftBlob;
}

QString htmlTexto(QString s)
{
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString nomeAlinhamento(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

QString corHtml(const QColor &c)
{
    return QString::asprintf("%.2X%.2X%.2X", c.red(), c.green(), c.blue());
}

QString estiloFonte(const QFont &f)
{
    QString s;
    if (f.bold())
        s += QStringLiteral("FONT-WEIGHT: bold; ");
    if (f.italic())
        s += QStringLiteral("FONT-STYLE: italic; ");
    if (f.underline() && f.strikeOut())
        s += QStringLiteral("TEXT-DECORATION: underline line-through; ");
    else if (f.underline())
        s += QStringLiteral("TEXT-DECORATION: underline; ");
    else if (f.strikeOut())
        s += QStringLiteral("TEXT-DECORATION: line-through; ");
    return s;
}

} // namespace

std::vector<TRecordColumn> ColunasDaGrade(nx::widgets::DBGrid *pGrid)
{
    std::vector<TRecordColumn> colunas;
    if (pGrid->ColumnCount() > 0) {
        for (int i = 0; i < pGrid->ColumnCount(); ++i) {
            nx::widgets::Column &c = pGrid->Columns(i);
            TRecordColumn r;
            r.Visible = c.Visible;
            r.ColumnName = c.Title.Caption;
            r.Posicao = i;
            r.Alinhamento = c.Alignment;
            r.Field = c.Field();
            r.Exportable = r.Visible && exportavel(r.Field);
            colunas.push_back(r);
        }
        return colunas;
    }
    nx::db::DataSet *ds = pGrid->DataSource() ? pGrid->DataSource()->DataSet() : nullptr;
    for (int i = 0; ds && i < ds->FieldCount(); ++i) {
        nx::db::Field *f = ds->Fields(i);
        if (!f->Visible())
            continue;
        TRecordColumn r;
        r.ColumnName = f->DisplayLabel();
        r.Posicao = int(colunas.size());
        r.Alinhamento = f->Alignment();
        r.Field = f;
        r.Exportable = exportavel(f);
        colunas.push_back(r);
    }
    return colunas;
}

// ---- the walk common to every format

nx::db::DataSet *TJvCustomDBGridExport::DataSet() const
{
    return FGrid && FGrid->DataSource() ? FGrid->DataSource()->DataSet() : nullptr;
}

bool TJvCustomDBGridExport::DoProgress(int pMin, int pMax, int pPosicao, const QString &pTexto)
{
    return !OnProgress || OnProgress(pMin, pMax, pPosicao, pTexto);
}

QString TJvCustomDBGridExport::GetFieldValue(const TRecordColumn &pColuna) const
{
    const nx::db::Field *f = pColuna.Field;
    if (!pColuna.Exportable || !f || f->IsNull())
        return {};
    if (UseFieldGetText && f->OnGetText)
        return f->DisplayText();
    return f->AsString();
}

void TJvCustomDBGridExport::PercorrerLinhas(const std::function<void()> &pLinha)
{
    nx::db::DataSet *ds = DataSet();
    const nx::db::DisabledControlsGuard congelado(*ds);
    const nx::db::Bookmark marca = ds->GetBookmark();
    struct Volta {
        nx::db::DataSet *ds;
        nx::db::Bookmark marca;
        ~Volta()
        {
            if (!marca.isNull() && ds->BookmarkValid(marca))
                ds->GotoBookmark(marca);
        }
    } volta{ds, marca};
    const int total = ds->RecordCount();
    int posicao = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!DoProgress(0, total, posicao++, Caption))
            break;
        pLinha();
    }
}

void TJvCustomDBGridExport::GravarTexto(const QStringList &pLinhas) const
{
    QByteArray bytes;
    for (const QString &l : pLinhas)
        bytes += nx::rtl::Win1252::encode(l) + "\r\n";
    QFile::remove(FileName);
    QSaveFile arquivo(FileName);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw EJvExportDBGridException(QStringLiteral("Não foi possível gravar o arquivo %1").arg(FileName));
}

bool TJvCustomDBGridExport::ExportGrid()
{
    if (!FGrid)
        throw EJvExportDBGridException(QStringLiteral("No grid assigned"));
    if (!DataSet())
        throw EJvExportDBGridException(QStringLiteral("Dataset or DataSource unassigned"));
    FLastExceptionMessage.clear();
    bool ok = false;
    try {
        FRecordColumns = ColunasDaGrade(FGrid);
        ok = DoExport();
        if (ok)
            DoSave();
        DoClose();
    } catch (const std::exception &e) {
        ok = false;
        FLastExceptionMessage = QString::fromUtf8(e.what());
        if (!Silent)
            throw;
        if (OnException)
            OnException(FLastExceptionMessage);
    }
    return ok;
}

// ---- CSV

TJvDBGridCSVExport::TJvDBGridCSVExport(QObject *pOwner) : TJvCustomDBGridExport(pOwner) {}

void TJvDBGridCSVExport::setExportSeparator(TExportSeparator pSeparador)
{
    static const char *const separadores[] = {"\t", ";", ",", " ", "|"};
    Separator = QLatin1String(separadores[pSeparador]);
}

QString TJvDBGridCSVExport::Valor(const QString &pTexto) const
{
    if (!QuoteEveryTime && !pTexto.contains(Separator))
        return pTexto;
    return QLatin1Char('"') + QString(pTexto).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool TJvDBGridCSVExport::DoExport()
{
    Document.clear();
    if (ShowColumnName) {
        QStringList titulos;
        for (const TRecordColumn &c : FRecordColumns)
            if (c.Visible)
                titulos << c.ColumnName;
        Document << titulos.join(Separator);
    }
    PercorrerLinhas([this] {
        QString linha;
        for (const TRecordColumn &c : FRecordColumns)
            if (c.Visible) {
                const QString v = GetFieldValue(c);
                if (!v.isEmpty())
                    linha += Valor(v);
                linha += Separator;
            }
        Document << linha;
    });
    return true;
}

void TJvDBGridCSVExport::DoSave()
{
    if (Destination == edClipboard) {
        QApplication::clipboard()->setText(Document.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        return;
    }
    GravarTexto(Document);
}

// ---- HTML

TJvDBGridHTMLExportNolvex::TJvDBGridHTMLExportNolvex(QObject *pOwner) : TJvCustomDBGridExport(pOwner)
{
    Header = {QStringLiteral("<html><head>"), QStringLiteral("<style type=text/css>"), QStringLiteral("#STYLE"),
              QStringLiteral("</style>"), QStringLiteral("</head><body>")};
    Footer = {QStringLiteral("</body></html>")};
}

bool TJvDBGridHTMLExportNolvex::DoExport()
{
    nx::widgets::DBGrid *g = Grid();
    const QPalette paleta = g->palette();
    const QFont fonte = g->font();
    const QFont fonteTitulo = g->TitleFont();
    const QColor corTitulo = g->FixedColor().isValid() ? g->FixedColor() : paleta.color(QPalette::Button);
    const QColor corFonteTitulo = g->TitleFontColor().isValid() ? g->TitleFontColor() : paleta.color(QPalette::ButtonText);
    QString estilos;
    QString cabecalho = QStringLiteral("<tr>");
    for (const TRecordColumn &c : FRecordColumns) {
        if (!c.Visible)
            continue;
        estilos += QStringLiteral(".Column%1 {FONT-FAMILY: %2; FONT-SIZE: %3pt; %4 TEXT-ALIGN: %5; COLOR: #%6; "
                                  "BACKGROUND: #%7;}\r\n")
                       .arg(c.Posicao)
                       .arg(fonte.family())
                       .arg(12)
                       .arg(estiloFonte(fonte), nomeAlinhamento(c.Alinhamento), corHtml(paleta.color(QPalette::Text)),
                            corHtml(paleta.color(QPalette::Base)));
        QString titulo = htmlTexto(c.ColumnName);
        if (fonteTitulo.strikeOut())
            titulo = QStringLiteral("<s>%1</s>").arg(titulo);
        if (fonteTitulo.underline())
            titulo = QStringLiteral("<u>%1</u>").arg(titulo);
        if (fonteTitulo.italic())
            titulo = QStringLiteral("<i>%1</i>").arg(titulo);
        if (fonteTitulo.bold())
            titulo = QStringLiteral("<b>%1</b>").arg(titulo);
        cabecalho += QStringLiteral("<th bgcolor=\"#%1\" align=\"%2\"><font face=\"%3\" color=\"#%4\" size=\"%5\">%6</font></th>")
                         .arg(corHtml(corTitulo), nomeAlinhamento(c.Alinhamento), fonteTitulo.family(),
                              corHtml(corFonteTitulo))
                         .arg(4)
                         .arg(titulo);
    }
    cabecalho += QStringLiteral("</tr>");
    Document.clear();
    for (const QString &l : Header) {
        QString linha = l;
        linha.replace(QStringLiteral("#STYLE"), estilos, Qt::CaseInsensitive);
        Document << linha;
    }
    Document << QStringLiteral("<table border=\"1\" cellspacing=\"1\" cellpadding=\"3\">");
    if (IncludeColumnHeader)
        Document << cabecalho;
    PercorrerLinhas([this] {
        QString linha = QStringLiteral("<tr>");
        for (const TRecordColumn &c : FRecordColumns)
            if (c.Visible) {
                const QString v = GetFieldValue(c);
                linha += QStringLiteral("<td class=\"column%1\">%2</td>")
                             .arg(c.Posicao)
                             .arg(v.isEmpty() ? QStringLiteral("&nbsp;") : htmlTexto(v));
            }
        Document << linha + QStringLiteral("</tr>");
    });
    Document << QStringLiteral("</table>");
    Document << Footer;
    return true;
}

QString TJvDBGridHTMLExportNolvex::GenerateHTMLText()
{
    FRecordColumns = ColunasDaGrade(Grid());
    DoExport();
    return Document.join(QStringLiteral("\r\n"));
}

void TJvDBGridHTMLExportNolvex::DoSave()
{
    GravarTexto(Document);
}

// ---- XLSX

bool TJvDBGridXLSXExport::DoExport()
{
    FTitulos.clear();
    FLinhas.clear();
    for (const TRecordColumn &c : FRecordColumns)
        if (c.Visible)
            FTitulos << c.ColumnName;
    PercorrerLinhas([this] {
        QStringList linha;
        for (const TRecordColumn &c : FRecordColumns)
            if (c.Visible)
                linha << GetFieldValue(c);
        FLinhas << linha;
    });
    return true;
}

void TJvDBGridXLSXExport::DoSave()
{
    QFile::remove(FileName);
    TPF_Planilha::Gravar(FileName, NomePlanilha, FTitulos, FLinhas);
}
