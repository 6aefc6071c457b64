-- A company's fiscal row takes its id from its generator when the insert
-- gives none (the demo data and older import scripts insert it without).

SET TERM ^ ;

CREATE OR ALTER TRIGGER CADASTRO_FISCAL_BI FOR CADASTRO_FISCAL
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_CADASTRO_FISCAL_ID;
END^

SET TERM ; ^
