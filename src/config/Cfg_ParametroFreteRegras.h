#pragma once
// The rules of the freight configuration of a company: the parameter row
// (PARAMETROS_FRETE), its carriers (PARAMETROS_FRETE_TRANSP) and their
// services (PARAMETROS_FRETE_SERVICO). Texts of the coded columns, the
// defaults of a new carrier, the checks before a row is posted, and the
// customised copies of a carrier's label layout.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db

class TDtSetTemp;

class TCfg_ParametroFreteRegras {
public:
    TCfg_ParametroFreteRegras() = delete;

    static QString SQLParametroFrete();
    static QString SQLTransporte();
    static QString SQLServico();

    // One regional directorate of the postal service; DIRETORIA stores its
    // position in the table.
    struct TDiretoria {
        const char *Codigo;
        const char *Sigla;
        const char *Descricao;
    };
    static const std::vector<TDiretoria> &Diretorias();

    // The texts of a coded column, in stored order; empty for other columns.
    static const QStringList &Textos(const QString &pColuna);
    static bool ColunaCodificada(const QString &pColuna) { return !Textos(pColuna).isEmpty(); }
    // The text at the stored position; empty for null and for a position
    // outside the list.
    static QString GetText(const QString &pColuna, const QVariant &pValor);
    // Stores the position of the first text equal to pTexto, -1 when none;
    // a null field with an empty entry stays null. DIRETORIA keeps its value
    // when no description matches.
    static void SetText(nx::db::Field *pField, const QString &pTexto);
    // Hooks the display and entry of every coded column the dataset has.
    static void ConectarTextos(nx::db::DataSet &pDataSet);

    // Defaults of a new carrier row.
    static void NovoTransporte(nx::db::DataSet &pDataSet);

    // The checks before a row is posted; they run only while the user
    // browses and for a row not marked deleted. TExceptionValidacao refuses
    // the post.
    static void ValidarParametroFrete(TDtSetTemp &pDataSet);
    static void ValidarTransporte(TDtSetTemp &pDataSet);
    static void ValidarServico(TDtSetTemp &pDataSet);

    // Points pField (a label layout of SYS_RELATORIO_ITEM) at the
    // customised copy of its original, creating the copy when there is
    // none, and opens the report designer on it. Works on the calling
    // thread's connection.
    static void EditarLayoutDinamico(nx::db::Field *pField);
    // Points pField back at the original of the copy it holds and deletes
    // the copy.
    static void ReverterLayoutCustom(nx::db::Field *pField);

    // The report designer of the dynamic reports (description, folder,
    // model). Unset, EditarLayoutDinamico raises TExceptionRecursoNaoDisponivel
    // after preparing the copy.
    using TAbrirGerador = std::function<void(const QString &pRelatorio, int pFolderID, int pModelo)>;
    static TAbrirGerador &AbrirGeradorLayout();
};
