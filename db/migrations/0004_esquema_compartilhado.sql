-- Tables shared by several parts of the system are created by whichever
-- part's migration runs first, and each later part adds the columns it
-- reads. These procedures do both only when the object is missing, so the
-- parts' migrations can come in any order. Names are plain identifiers of
-- the migrations themselves; anything else is refused.
CREATE EXCEPTION E_ESQUEMA 'Nome de objeto inválido';

SET TERM ^ ;

CREATE PROCEDURE SYS_CRIA_TABELA (NOME VARCHAR(63), DEFINICAO VARCHAR(8000))
AS
BEGIN
  IF (NOME IS NULL OR NOT NOME SIMILAR TO '[A-Z][A-Z0-9_$]*') THEN
    EXCEPTION E_ESQUEMA 'Nome de tabela inválido: ' || COALESCE(NOME, '');
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME)) THEN
    EXECUTE STATEMENT 'CREATE TABLE ' || NOME || ' (' || DEFINICAO || ')';
END^

CREATE PROCEDURE SYS_ADICIONA_COLUNA (TABELA VARCHAR(63), COLUNA VARCHAR(63), TIPO VARCHAR(1000))
AS
BEGIN
  IF (TABELA IS NULL OR NOT TABELA SIMILAR TO '[A-Z][A-Z0-9_$]*') THEN
    EXCEPTION E_ESQUEMA 'Nome de tabela inválido: ' || COALESCE(TABELA, '');
  IF (COLUNA IS NULL OR NOT COLUNA SIMILAR TO '[A-Z][A-Z0-9_$]*') THEN
    EXCEPTION E_ESQUEMA 'Nome de coluna inválido: ' || COALESCE(COLUNA, '');
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                  WHERE RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :COLUNA)) THEN
    EXECUTE STATEMENT 'ALTER TABLE ' || TABELA || ' ADD ' || COLUNA || ' ' || TIPO;
END^

CREATE PROCEDURE SYS_CRIA_GERADOR (NOME VARCHAR(63))
AS
BEGIN
  IF (NOME IS NULL OR NOT NOME SIMILAR TO '[A-Z][A-Z0-9_$]*') THEN
    EXCEPTION E_ESQUEMA 'Nome de gerador inválido: ' || COALESCE(NOME, '');
  IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME)) THEN
    EXECUTE STATEMENT 'CREATE SEQUENCE ' || NOME;
END^

SET TERM ; ^
